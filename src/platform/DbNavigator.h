#pragma once

#include "DataSource.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>

class QToolButton;

namespace selvanta::fb {

// The row navigator of a data source: first, prior, next, last, insert,
// delete, edit, post, cancel and refresh, enabled as the dataset's state allows.
class DbNavigator : public QWidget {
    Q_OBJECT
public:
    enum Button { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh, ButtonCount };

    explicit DbNavigator(QWidget* parent = nullptr);

    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return m_source; }
    // One hint per button in button order; "short|long" gives tool tip and status tip.
    void setHints(const QStringList& hints);
    void setVisibleButtons(unsigned mask);  // bit i shows button i
    void setConfirmDelete(bool on) { m_confirmDelete = on; }
    QToolButton* button(Button b) const { return m_buttons[b]; }

private:
    void click(Button b);
    void updateButtons();

    QPointer<DataSource> m_source;
    std::array<QToolButton*, ButtonCount> m_buttons{};
    bool m_confirmDelete = true;
};

}  // namespace selvanta::fb
