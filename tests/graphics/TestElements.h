/*
 * Test doubles for the element tree. ScriptedElement and ScriptedDrawing run a build callback set
 * by the test inside Setup, before the base Setup. They run a record callback after the base
 * RecordGraph, through a tRecordElement made over the element itself. ScriptedElement also counts
 * its Setup and RecordGraph calls. addChild makes a ScriptedElement under a parent, sets its
 * centre and inserts it.
 */
#pragma once

#include "graphics/Drawing.h"
#include "graphics/RecordElement.h"

#include <functional>
#include <memory>

namespace selvanta::test {

// An element whose recording and children come from the test.
class ScriptedElement : public tElement {
public:
    using tElement::tElement;

    std::function<void(tRecordElement&)> record;
    std::function<void(tElement&)> build;
    int setups = 0;
    int recordings = 0;

    void Setup() override
    {
        // Counted on entry, before build or the base Setup runs.
        ++setups;
        if (build)
            build(*this);
        tElement::Setup();
    }

    void RecordGraph() override
    {
        ++recordings;
        tElement::RecordGraph();
        if (record) {
            // A recorder is made for each pass, and only when a record callback is set.
            tRecordElement r(*this);
            record(r);
        }
    }
};

class ScriptedDrawing : public tDrawing {
public:
    using tDrawing::tDrawing;

    std::function<void(tRecordElement&)> record;
    std::function<void(tElement&)> build;

    void Setup() override
    {
        if (build)
            build(*this);
        // Both overrides call tElement's versions directly, not tDrawing's.
        tElement::Setup();
    }

    void RecordGraph() override
    {
        tElement::RecordGraph();
        if (record) {
            tRecordElement r(*this);
            record(r);
        }
    }
};

// Creates a scripted child of parent and inserts it, as a page's setup does.
inline std::shared_ptr<ScriptedElement> addChild(tElement& parent, const QString& name,
                                                 IntPoint center = {})
{
    // The parent goes in as a raw pointer; the shared_ptr is what InsertElement receives and what
    // the caller gets back.
    auto child = std::make_shared<ScriptedElement>(&parent, name);
    child->CENTER = center;
    parent.InsertElement(child);
    return child;
}

}  // namespace selvanta::test
