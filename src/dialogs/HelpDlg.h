#pragma once

#include <QDialog>
#include <QUrl>

#include <cstdint>
#include <memory>

namespace Ui {
class helpdlg;
}

namespace selvanta {

class tHtmlPanel;

// The help viewer: help page HelpContext in the options' language, else in
// English, else empty. A link to a page number opens a further viewer on
// top, owned by this one. Modal; frees itself when closed.
class Thelpdlg : public QDialog {
    Q_OBJECT
public:
    Thelpdlg(QWidget* AOwner, int32_t HelpContext);
    ~Thelpdlg() override;

    // Creates the viewer owned by owner and shows it modally; it frees itself.
    static void ShowModal(QWidget* owner, int32_t HelpContext);

    int32_t HelpContext() const { return helpContext_; }
    tHtmlPanel* HelpHtml() const;
    void SetLanguage();

    // Follows a link: "#n" or "n" opens page n on top; anything else raises
    // ConvertError and opens nothing.
    void HelpHtmlHotClick(const QUrl& link);

private:
    std::unique_ptr<Ui::helpdlg> ui;
    int32_t helpContext_;
};

// The help page a link names: the target, without a leading "#" and cut to
// 20 characters, read as a whole number; ConvertError when it is none.
int32_t HelpLinkContext(const QUrl& link);

// Shows help text in panel with the style sheet of documentRoot and the
// user's font: the frame's help panel and the viewer show pages alike.
void ShowHelpText(tHtmlPanel& panel, const QString& text, const QString& documentRoot, const QString& fontName,
                  int32_t fontSize);

}  // namespace selvanta
