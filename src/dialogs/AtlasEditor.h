#pragma once

#include <cstdint>
#include <functional>
#include <span>

class QDialog;
class QWidget;

namespace selvanta {

namespace fb {
class FbDataSet;
}

// How an atlas editor was opened. From the Database menu it is modeless and
// both OkBtn and CancelBtn run the editor's OK handler; opened by another
// dialog, each button keeps its own handler.
enum class EditorUse { Modal, DatabaseMenu };

// Connects the dialog's OkBtn and CancelBtn (by object name) to ok and
// cancel, each run through the command guard: an error keeps the dialog
// open with the user's work. With DatabaseMenu both run ok.
void BindEditorButtons(QDialog& dialog, EditorUse use, std::function<void()> ok, std::function<void()> cancel);

// The buttons of an editor of one table: OK posts a pending row (OkBtnClick),
// Cancel discards it (CancelBtnClick); both close the dialog, neither commits.
void BindTableEditorButtons(QDialog& dialog, EditorUse use, fb::FbDataSet& table);

// A component's language text: a label, check box or button found by object name.
struct Caption {
    const char* name;
    int32_t text;
};
void SetCaptions(QWidget& dialog, std::span<const Caption> captions);

// Shows a modeless editor that frees itself when it closes.
void ShowModeless(QDialog* dialog);

// Posts the row being edited when something was typed into it (the bound
// edits write first), otherwise leaves edit or insert state.
void PostPending(fb::FbDataSet& table);

}  // namespace selvanta
