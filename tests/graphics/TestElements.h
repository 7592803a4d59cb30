#pragma once

#include "graphics/Drawing.h"
#include "graphics/RecordElement.h"

#include <functional>
#include <memory>

namespace selvanta::test {

// An element whose recording and children come from the test.
class ScriptedElement : public Element {
public:
    using Element::Element;

    std::function<void(RecordElement&)> record;
    std::function<void(Element&)> build;
    int setups = 0;
    int recordings = 0;

    void setup() override
    {
        ++setups;
        if (build)
            build(*this);
        Element::setup();
    }

    void recordGraph() override
    {
        ++recordings;
        Element::recordGraph();
        if (record) {
            RecordElement r(*this);
            record(r);
        }
    }
};

class ScriptedDrawing : public Drawing {
public:
    using Drawing::Drawing;

    std::function<void(RecordElement&)> record;
    std::function<void(Element&)> build;

    void setup() override
    {
        if (build)
            build(*this);
        Element::setup();
    }

    void recordGraph() override
    {
        Element::recordGraph();
        if (record) {
            RecordElement r(*this);
            record(r);
        }
    }
};

// Creates a scripted child of parent and inserts it, as a page's setup does.
inline std::shared_ptr<ScriptedElement> addChild(Element& parent, const QString& name,
                                                 IntPoint center = {})
{
    auto child = std::make_shared<ScriptedElement>(&parent, name);
    child->center = center;
    parent.insertElement(child);
    return child;
}

}  // namespace selvanta::test
