// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing/TextChanges.h"

#include "platform/Memo.h"

#include <Qsci/qsciscintillabase.h>

QMetaObject::Connection TextChanges::watch(Memo &memo, QObject *context,
                                           std::function<void(qsizetype byte)> beforeChange)
{
    // The Scintilla control is expected to be the memo's focus proxy, and only debug builds check
    // that the cast found one.
    auto *control = qobject_cast<QsciScintillaBase *>(memo.focusProxy());
    Q_ASSERT(control);
    return QObject::connect(
        control, &QsciScintillaBase::SCN_MODIFIED, context,
        [beforeChange = std::move(beforeChange)](int position, int type, const char *, int, int,
                                                 int, int, int, int, int) {
            // SCN_MODIFIED reports many kinds of change in one mask. Only the two "before" bits
            // pass, so position still refers to the text as it stands unchanged.
            if (type
                & (QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE))
                beforeChange(position);
        });
}
