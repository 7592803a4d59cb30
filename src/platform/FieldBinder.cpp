/*
 * Keeps one widget and one dataset field in step. showValue copies the current row's field into
 * the widget. userEdited puts the dataset into edit state and marks the widget dirty. updateRecord
 * writes the widget's text into the field and clears the mark. m_quiet stops these from feeding
 * back into each other while one of them is changing the dataset or the widget. m_dirty keeps
 * showValue from overwriting typed text until the row leaves edit state.
 */
#include "FieldBinder.h"

#include "CommandGuard.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace selvanta::fb {

// The control is the parent, so the binder dies with its widget.
FieldBinder::FieldBinder(QWidget* control, DataSource* source, QString fieldName)
    : QObject(control), m_control(control), m_source(source), m_fieldName(std::move(fieldName))
{
    source->addEditor(this);
    source->connectCurrentRow(this, &FieldBinder::showValue);
    if (auto* e = qobject_cast<QLineEdit*>(control)) {
        connect(e, &QLineEdit::textEdited, this, &FieldBinder::userEdited);
        connect(e, &QLineEdit::editingFinished, this, [this] { runGuarded(m_control, [this] { updateRecord(); }); });
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(control)) {
        // A plain text edit has no editing-finished signal, so its text reaches the field only
        // when the source calls updateRecord.
        connect(p, &QPlainTextEdit::textChanged, this, &FieldBinder::userEdited);
    } else if (auto* c = qobject_cast<QCheckBox*>(control)) {
        // clicked fires only on user action, not on setChecked, so the click both enters edit
        // state and writes the new "1" or "0" at once.
        connect(c, &QCheckBox::clicked, this, [this] {
            userEdited();
            runGuarded(m_control, [this] { updateRecord(); });
        });
    }
    showValue();
}

FieldBinder::~FieldBinder()
{
    // m_source is a QPointer and is null here if the source was destroyed first.
    if (m_source)
        m_source->removeEditor(this);
}

DataField* FieldBinder::field() const
{
    const FbDataSet* ds = m_source ? m_source->dataSet() : nullptr;
    DataField* f = ds ? ds->findField(m_fieldName) : nullptr;
    // A field found with a negative index counts as absent, so every caller sees null.
    return f && f->index() >= 0 ? f : nullptr;
}

QString FieldBinder::controlText() const
{
    if (auto* e = qobject_cast<QLineEdit*>(m_control))
        return e->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(m_control))
        return p->toPlainText();
    if (auto* c = qobject_cast<QCheckBox*>(m_control))
        return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return QString();
}

void FieldBinder::showValue()
{
    if (m_quiet || !m_control)
        return;
    const FbDataSet* ds = m_source ? m_source->dataSet() : nullptr;
    const DataField* f = field();
    const bool editing = ds && (ds->state() == DataSetState::Edit || ds->state() == DataSetState::Insert);
    const bool editable = f && !f->readOnly() && ds->canModify() && (m_source->autoEdit() || editing);
    // Once the row is posted or cancelled, typed text no longer counts as pending and the stored
    // value is shown again.
    if (!editing)
        m_dirty = false;
    if (m_dirty)
        return;  // keep what the user typed
    const QString text = f ? f->displayText() : QString();
    // Blocks the widget's own signals so setting its text does not look like a user edit
    // (QPlainTextEdit::textChanged would otherwise call userEdited).
    const QSignalBlocker block(m_control);
    if (auto* e = qobject_cast<QLineEdit*>(m_control)) {
        // The edit takes no more than its field holds.
        if (f && f->charLength() > 0)
            e->setMaxLength(f->charLength());
        e->setText(text);
        e->setReadOnly(!editable);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(m_control)) {
        p->setPlainText(text);
        p->setReadOnly(!editable);
    } else if (auto* c = qobject_cast<QCheckBox*>(m_control)) {
        // Null and "0" show unchecked; any other text, such as "1", shows checked.
        c->setChecked(f && !f->isNull() && f->asString() != QLatin1String("0"));
        c->setEnabled(editable);
    }
}

void FieldBinder::userEdited()
{
    FbDataSet* ds = m_source ? m_source->dataSet() : nullptr;
    if (m_quiet || !ds || !field())
        return;
    m_quiet = true;  // entering edit state must not overwrite what was typed
    const bool ok = runGuarded(m_control, [&] {
        if (ds->state() == DataSetState::Browse)
            ds->edit();
    });
    m_quiet = false;
    // When the guarded edit() fails, the flag stays clear and showValue puts the stored value back
    // over what was typed.
    m_dirty = ok;
    if (!ok)
        showValue();
}

void FieldBinder::updateRecord()
{
    if (!m_dirty)
        return;
    DataField* f = field();
    if (!f)
        return;
    m_quiet = true;
    // Clears m_quiet when the scope ends, even if setText throws, so later row changes are shown
    // again.
    struct Reset { bool& b; ~Reset() { b = false; } } reset{m_quiet};
    f->setText(controlText());
    // Cleared only after setText succeeded; if it throws, the typed text stays pending for the
    // next attempt.
    m_dirty = false;
}

}  // namespace selvanta::fb
