#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Selvanta"));
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Selvanta"));
    w.setCentralWidget(new QLabel(QStringLiteral("Selvanta is starting up."), &w));
    w.resize(640, 480);
    w.show();
    return app.exec();
}
