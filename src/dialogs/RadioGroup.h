#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

namespace selvanta {

// A titled group of radio buttons made from a list of texts, with the index
// of the checked one (-1 when none). Button i is named after the group with
// i appended ("ZodiacRG1"), so tests and people reach each item.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent = nullptr);

    // Replaces the buttons; none is checked afterwards.
    void setItems(const QStringList& items);
    int count() const;
    int itemIndex() const;
    // An index outside the items checks none.
    void setItemIndex(int index);

signals:
    // A person clicked item index (not emitted by setItemIndex).
    void itemClicked(int index);

private:
    QButtonGroup* group_;
};

}  // namespace selvanta
