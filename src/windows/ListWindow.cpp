#include "windows/ListWindow.h"

namespace selvanta {

void TListWindow::build()
{
    TNatalWindow::build();  // keeps the natal caption
    setHelpContext(401);
}

void TListWindow::Display()
{
    DisplayTableList();
}

}  // namespace selvanta
