// The yardstick for the window program's start-up: a Qt Widgets program that
// shows one empty window and does nothing else. With --label the window
// holds one line of Cyrillic text, which is what loading the fonts costs.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    if (argc > 1 && std::strcmp(argv[1], "--label") == 0) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("Сумма прописью"), &window));
    }
    window.resize(320, 200);
    window.show();
    return application.exec();
}
