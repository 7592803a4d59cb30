/*
 * Builds a group box of radio buttons from a list of texts, using a QButtonGroup whose button ids
 * are the item indices. The checked id therefore is the item index, and -1 when no button is
 * checked.
 */
#include "dialogs/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace selvanta {

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent), group_(new QButtonGroup(this))
{
    new QVBoxLayout(this);
    // idClicked follows user clicks, not setChecked, so setItemIndex sends no itemClicked.
    connect(group_, &QButtonGroup::idClicked, this, &RadioGroup::itemClicked);
}

void RadioGroup::setItems(const QStringList& items)
{
    for (QAbstractButton* b : group_->buttons()) {
        group_->removeButton(b);
        // Removed from the group before it is deleted, so the group never holds a dangling button.
        delete b;
    }
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        b->setObjectName(objectName() + QString::number(i));
        // The id equals the index, which is what button(index) and checkedId rely on.
        group_->addButton(b, i);
        layout()->addWidget(b);
    }
}

int RadioGroup::count() const
{
    return static_cast<int>(group_->buttons().size());
}

int RadioGroup::itemIndex() const
{
    return group_->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (QAbstractButton* b = group_->button(index)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; lift that to clear it.
    group_->setExclusive(false);
    for (QAbstractButton* b : group_->buttons())
        b->setChecked(false);
    group_->setExclusive(true);
}

}  // namespace selvanta
