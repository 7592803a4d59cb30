#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>

class QButtonGroup;

namespace Ui {
class AnalyseDlg;
}

namespace selvanta {

// The sections of interpretation texts of the options' language: which
// section each analysis module uses, import from and export to analysis text
// files, and the record and section table editors. Modal; frees itself.
class TAnalyseDlg : public QDialog {
    Q_OBJECT
public:
    explicit TAnalyseDlg(QWidget* AOwner);
    ~TAnalyseDlg() override;

    static void ShowModal(QWidget* owner);

    virtual void SetLanguage();
    void FillSectionLB();
    // The name of section n; empty when n has no title row (no section).
    QString SectionName(int32_t n);

    // The section Edit, Raw edit, Import and Export act on.
    int32_t SECTION = 0;

    static constexpr int ModuleCount = 12;

protected:
    void done(int result) override;

private:
    int module() const;
    void selectStoredSection();
    void ModuleRGClick();
    void SectionLBClick(int row);
    void Edit1Click();
    void Edit2btnClick();
    void Import1Click();
    void Export1Click();

    std::unique_ptr<Ui::AnalyseDlg> ui;
    QButtonGroup* modules_ = nullptr;
};

}  // namespace selvanta
