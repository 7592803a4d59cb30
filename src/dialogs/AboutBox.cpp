/*
 * Builds the about box: a sunken panel with a desktop icon beside the application's display name
 * and version, and an OK button centred below it that accepts. The box deletes itself when it
 * closes, so ShowModal creates it with new, passes it to execAndFree and does not touch it again.
 */
#include "dialogs/AboutBox.h"

#include "dialogs/DialogFrame.h"
#include "platform/DialogService.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace selvanta {

TAboutBox::TAboutBox(QWidget* AOwner) : QDialog(AOwner)
{
    // Qt frees the box after it closes, so it must always be created with new and never on the
    // stack.
    setAttribute(Qt::WA_DeleteOnClose);
    const QString name = QApplication::applicationDisplayName();
    setWindowTitle(name);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    auto* icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setPixmap(style()->standardIcon(QStyle::SP_DesktopIcon).pixmap(48, 48));
    auto* product = new QLabel(name, panel);
    product->setObjectName(QStringLiteral("ProductName"));
    // The serif style hint gives a fallback when no font is named "Serif"; the name is shown at 28
    // pixels, bold.
    QFont serif(QStringLiteral("Serif"));
    serif.setStyleHint(QFont::Serif);
    serif.setPixelSize(28);
    serif.setBold(true);
    product->setFont(serif);
    // The version text comes from the class's Version constant, read as Latin-1.
    auto* version = new QLabel(QStringLiteral("Version ") + QLatin1String(Version), panel);
    version->setObjectName(QStringLiteral("Version"));

    auto* text = new QVBoxLayout;
    text->addWidget(product);
    text->addWidget(version);
    text->addStretch();
    auto* inner = new QHBoxLayout(panel);
    inner->setContentsMargins(16, 16, 24, 16);
    inner->setSpacing(16);
    inner->addWidget(icon, 0, Qt::AlignTop);
    inner->addLayout(text, 1);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // The box is sized to its layout's hint before its frame is set.
    resize(sizeHint());
    SetDialogFrame(*this, DialogBorder::Single, true);
}

void TAboutBox::ShowModal(QWidget* owner)
{
    // The box frees itself on close, so nothing here deletes it.
    execAndFree(new TAboutBox(owner));
}

}  // namespace selvanta
