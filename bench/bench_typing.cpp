// Times typing and caret moves at the end of a large page: each keystroke goes through the
// page's whole change handling (status line, save timer), as when the user types.
#include "PageBench.h"

#include <cstdio>

int main(int argc, char **argv)
{
    return measurePages(argc, argv, [](TEditingForm &page, const char *file, double) {
        Memo &memo = *page.SourcePage;
        memo.setSelStart(memo.textLength());
        const double typing = millisecondsPerKey(memo, Qt::Key_A, QStringLiteral("a"), 200);
        const double moving = millisecondsPerKey(memo, Qt::Key_Left, QString(), 200);
        const double middle = [&] {
            memo.setSelStart(memo.textLength() / 2);
            return millisecondsPerKey(memo, Qt::Key_B, QStringLiteral("b"), 200);
        }();
        std::printf("%s: typing at the end %.3f ms/key, caret left %.3f ms/key, typing in the "
                    "middle %.3f ms/key\n",
                    file, typing, moving, middle);
    });
}
