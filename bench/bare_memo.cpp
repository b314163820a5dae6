// SPDX-License-Identifier: GPL-3.0-or-later
// The bare edit control that page loading is measured against: reads a file and hands its
// bytes to a plain QsciScintilla in an MDI child, with undo collection off while loading.
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow frame;
    auto *area = new QMdiArea(&frame);
    frame.setCentralWidget(area);
    auto *editor = new QsciScintilla;
    auto *child = area->addSubWindow(editor);
    child->resize(518, 359);

    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            editor->SendScintilla(QsciScintilla::SCI_SETCODEPAGE, QsciScintilla::SC_CP_UTF8);
            editor->SendScintilla(QsciScintilla::SCI_SETUNDOCOLLECTION, 0L);
            editor->SendScintilla(QsciScintilla::SCI_APPENDTEXT, long(bytes.size()),
                                  bytes.constData());
            editor->SendScintilla(QsciScintilla::SCI_SETUNDOCOLLECTION, 1L);
            editor->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
        }
    }
    frame.resize(800, 600);
    frame.show();
    child->show();
    return app.exec();
}
