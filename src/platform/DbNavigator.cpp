/*
 * Builds a row of tool buttons, one per Button value, whose clicks run the matching dataset
 * command through runGuarded, and enables each button only as the current dataset allows.
 * updateButtons runs again after every click and on the source's dataSetChanged, scrolled,
 * stateChanged and rowsFetched signals. Switching the source first drops every connection from the
 * old one to this navigator.
 */
#include "DbNavigator.h"

#include "CommandGuard.h"
#include "MessageService.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace selvanta::fb {

namespace {

struct ButtonLook {
    const char* name;
    const char* glyph;
};

// Indexed by Button, so the order must match the enum: the constructor uses index i for the
// button's name, glyph and command.
const ButtonLook kLooks[DbNavigator::ButtonCount] = {
    {"First", "\u21E4"}, {"Prior", "\u25C0"}, {"Next", "\u25B6"}, {"Last", "\u21E5"}, {"Insert", "+"},
    {"Delete", "\u2212"}, {"Edit", "\u25B2"}, {"Post", "\u2713"}, {"Cancel", "\u2717"}, {"Refresh", "\u21BB"},
};

}  // namespace

DbNavigator::DbNavigator(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < ButtonCount; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(kLooks[i].name));
        b->setText(QString::fromUtf8(kLooks[i].glyph));
        b->setToolTip(QString::fromLatin1(kLooks[i].name));
        // The captured index is cast back to Button, so a click on button i runs the command of
        // enum value i.
        connect(b, &QToolButton::clicked, this, [this, i] { click(static_cast<Button>(i)); });
        layout->addWidget(b);
        m_buttons[i] = b;
    }
    updateButtons();
}

void DbNavigator::setDataSource(DataSource* source)
{
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (source)
        for (auto signal : {&DataSource::dataSetChanged, &DataSource::scrolled, &DataSource::stateChanged,
                            &DataSource::rowsFetched})
            connect(source, signal, this, &DbNavigator::updateButtons);
    updateButtons();
}

void DbNavigator::setHints(const QStringList& hints)
{
    // Hints past ButtonCount are ignored; with fewer hints, the remaining buttons keep the tips
    // they had.
    for (int i = 0; i < ButtonCount && i < hints.size(); ++i) {
        const QString& h = hints[i];
        // Example: "Next|Move to the next row" gives tool tip "Next" and status tip "Move to the
        // next row"; a hint without '|' is used for both.
        const qsizetype bar = h.indexOf(QLatin1Char('|'));
        m_buttons[i]->setToolTip(bar < 0 ? h : h.left(bar));
        m_buttons[i]->setStatusTip(bar < 0 ? h : h.mid(bar + 1));
    }
}

void DbNavigator::setVisibleButtons(unsigned mask)
{
    // Example: mask 0x0F shows First, Prior, Next and Last and hides the other six.
    for (int i = 0; i < ButtonCount; ++i)
        m_buttons[i]->setVisible((mask >> i) & 1u);
}

void DbNavigator::click(Button b)
{
    FbDataSet* ds = m_source ? m_source->dataSet() : nullptr;
    if (!ds)
        return;
    runGuarded(this, [&] {
        switch (b) {
        case First: ds->first(); break;
        case Prior: ds->prior(); break;
        case Next: ds->next(); break;
        case Last: ds->last(); break;
        case Insert: ds->insert(); break;
        case Delete:
            // With confirmation on, only an OK answer deletes; any other answer leaves the record.
            if (!m_confirmDelete
                || MessageService::current().ask(this, QString(), QStringLiteral("Delete record?"), MsgIcon::Question,
                                                  mbOK | mbCancel) == mbOK)
                ds->deleteRecord();
            break;
        case Edit: ds->edit(); break;
        case Post: ds->post(); break;
        case Cancel: ds->cancel(); break;
        case Refresh: ds->refresh(); break;
        case ButtonCount: break;
        }
    });
    updateButtons();
}

void DbNavigator::updateButtons()
{
    const FbDataSet* ds = m_source ? m_source->dataSet() : nullptr;
    const bool active = ds && ds->active();
    const bool editing = active && (ds->state() == DataSetState::Edit || ds->state() == DataSetState::Insert);
    const bool canModify = active && ds->canModify();
    // An inactive dataset counts as empty, so Delete stays disabled.
    const bool empty = !active || ds->isEmpty();
    // In Button order: First and Prior need the dataset off bof, Next and Last off eof; Insert and
    // Edit need a modifiable dataset not in edit or insert, Edit also the source's autoEdit; Post
    // and Cancel are on only in edit or insert.
    const bool enabled[ButtonCount] = {
        active && !ds->bof(),
        active && !ds->bof(),
        active && !ds->eof(),
        active && !ds->eof(),
        canModify && !editing,
        canModify && !empty,
        canModify && !editing && m_source->autoEdit(),
        editing,
        editing,
        active && !editing,
    };
    for (int i = 0; i < ButtonCount; ++i)
        m_buttons[i]->setEnabled(enabled[i]);
}

}  // namespace selvanta::fb
