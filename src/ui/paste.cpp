/*
 * Sends pastes into one-line boxes through pasteInto. An application-wide event filter catches the
 * paste key, the box's context menu, the middle button and drops, reads the text and hands it
 * over. pasteInto has pastedLine flatten it, fits it to the box's mask or to its length and
 * validator, and inserts it over the selection or at the cursor. The filter returns true for what
 * it handled, so the box does not paste a second time; read-only boxes are left to the toolkit.
 */
#include "ui/paste.h"

#include "db/codec.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QValidator>

namespace mrv {

// A run of breaks is only noted in gap and written as one blank when the next character comes:
// "12\t34\r\n" gives "12 34", and a break at the start gives a leading blank.
QString pastedLine(const QString& clip) {
    constexpr QStringView kBreaks = u"\t\n\r";
    const QString kept = db::withoutDropped(clip, kBreaks);
    QString out;
    out.reserve(kept.size());
    bool gap = false;
    for (QChar c : kept) {
        if (kBreaks.contains(c)) {
            gap = true;
            continue;
        }
        if (gap) out += QLatin1Char(' ');
        gap = false;
        out += c;
    }
    return out; // a gap left at the end is the trailing one, dropped
}

void pasteInto(QLineEdit* box, const QString& clip) {
    if (box->isReadOnly() || (clip.isEmpty() && !box->hasSelectedText())) return;
    const QString line = pastedLine(clip);
    // An input mask places each character itself, as it does a typed one.
    if (!box->inputMask().isEmpty()) {
        box->insert(line);
        return;
    }
    const QString all = box->text();
    const qsizetype from = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    const qsizetype to = from + box->selectedText().size();
    const QString before = all.left(from), after = all.mid(to);
    // What may be added once the selection is gone: with a limit of 10 and "ABCDEFGH" with "CD"
    // selected, 2 stay before and 4 after, so room is 4.
    const qsizetype room = std::max<qsizetype>(0, box->maxLength() - before.size() - after.size());
    const QValidator* rule = box->validator();
    // The validator judges the whole text the box would hold, not the pasted piece; an unfinished
    // (Intermediate) text is let through, as in typing.
    auto takes = [&](const QString& inserted) {
        if (!rule) return true;
        QString candidate = before + inserted + after;
        int at = int(before.size() + inserted.size());
        return rule->validate(candidate, at) != QValidator::Invalid;
    };
    QString kept = line.left(room);
    // The cut may fall inside a surrogate pair; the lone first half is taken off.
    if (kept.size() > 0 && kept.at(kept.size() - 1).isHighSurrogate()) kept.chop(1);
    if (!takes(kept)) {
        // Character by character, as typing them would: what the box refuses is left out.
        kept.clear();
        // Runs over the whole line, not the cut one, so refused characters take up no room: a
        // digits box with room for 3, given "1a23", gets "123".
        for (qsizetype i = 0; i < line.size() && kept.size() < room; ++i) {
            const qsizetype width =
                line.at(i).isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate() ? 2
                                                                                                       : 1;
            const QString c = line.mid(i, width);
            i += width - 1;
            if (kept.size() + width <= room && takes(kept + c)) kept += c;
        }
    }
    // With text selected even an empty insert has an effect: it removes the selection.
    if (kept.isEmpty() && !box->hasSelectedText()) return;
    box->insert(kept);
}

namespace {

// Takes the pastes of every line box that pastes by the toolkit's own means.
class PasteRule : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::ContextMenu:
        case QEvent::MouseButtonRelease:
        case QEvent::Drop:
            break;
        default:
            return false;
        }
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (!box || box->isReadOnly()) return false;
        switch (e->type()) {
        case QEvent::KeyPress:
            if (!static_cast<QKeyEvent*>(e)->matches(QKeySequence::Paste)) return false;
            pasteInto(box, QGuiApplication::clipboard()->text());
            return true;
        case QEvent::ContextMenu: {
            if (box->contextMenuPolicy() != Qt::DefaultContextMenu) return false;
            QMenu* menu = box->createStandardContextMenu();
            if (!menu) return false;
            // The menu's paste is the toolkit's own caption, its key after a tab.
            const QString caption = QCoreApplication::translate("QLineEdit", "&Paste");
            for (QAction* a : menu->actions())
                if (a->text().section(u'\t', 0, 0) == caption) {
                    // Without this the toolkit's own paste would run besides pasteInto.
                    a->disconnect();
                    connect(a, &QAction::triggered, box,
                            [box] { pasteInto(box, QGuiApplication::clipboard()->text()); });
                }
            // popup returns at once, so the menu has to delete itself on closing.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent*>(e)->globalPos());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(e);
            QClipboard* clipboard = QGuiApplication::clipboard();
            if (m->button() != Qt::MiddleButton || !clipboard->supportsSelection()) return false;
            box->deselect();
            pasteInto(box, clipboard->text(QClipboard::Selection));
            return true;
        }
        case QEvent::Drop: {
            auto* d = static_cast<QDropEvent*>(e);
            // A text moved inside the box is the box's own, already clean.
            if (d->source() == box || !d->mimeData()->hasText()) return false;
            // pasteInto writes over a selection or else at the cursor, so the selection is lifted
            // and the cursor put at the drop point first.
            box->deselect();
            box->setCursorPosition(box->cursorPositionAt(d->position().toPoint()));
            pasteInto(box, d->mimeData()->text());
            // Reported as a copy, so that the source of the dragged text does not remove it as
            // after a move.
            d->setDropAction(Qt::CopyAction);
            d->accept();
            return true;
        }
        default:
            return false;
        }
    }
};

} // namespace

void installPasteRule() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    qApp->installEventFilter(new PasteRule); // lives for the run
}

} // namespace mrv
