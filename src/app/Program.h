#pragma once

class QApplication;

namespace selvanta {

// The program from the data files' check to the end of its event loop; the
// exit code. Termination signals end it the way Quit does.
int RunProgram(QApplication& app);

}  // namespace selvanta
