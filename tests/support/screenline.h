#pragma once
// A line of a screen as the user reads it, left to right from the label that starts it: each
// label's text, "[]" for a text box, "[v]" for a drop-down list, a button's caption between "<" and
// ">" (a picture button: "<>"). Only what shows counts, and only what stands level with the first
// label and to its right.
//
//   EXPECT_EQ(lineFrom(page, "2. เงินสดเหลือจ่าย"), (QStringList{"2. เงินสดเหลือจ่าย", "[]", "บาท"}));
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace mrv::test {

// The label of a page that reads `text` exactly and shows (nullptr: none does).
inline QLabel* shownLabel(QWidget* page, const QString& text) {
    for (QLabel* l : page->findChildren<QLabel*>())
        if (l->text() == text && l->isVisibleTo(page)) return l;
    return nullptr;
}

inline QRect rectIn(QWidget* page, const QWidget* w) {
    return {w->mapTo(page, QPoint(0, 0)), w->size()};
}

// The line from a label of the page.
inline QStringList lineFrom(QWidget* page, const QLabel* start) {
    const QRect band = rectIn(page, start);
    struct Item {
        int x;
        QString token;
    };
    std::vector<Item> items;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(page)) continue;
        QString token;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty()) continue;
            token = l->text();
        } else if (qobject_cast<QComboBox*>(w)) {
            token = QStringLiteral("[v]");
        } else if (qobject_cast<QLineEdit*>(w)) {
            // The text part of a list or a spinner is the list's or the spinner's.
            if (qobject_cast<QComboBox*>(w->parentWidget()) ||
                qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
                continue;
            token = QStringLiteral("[]");
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            token = u'<' + b->text() + u'>';
        } else {
            continue;
        }
        const QRect r = rectIn(page, w);
        if (r.center().y() < band.top() - 4 || r.center().y() > band.bottom() + 4) continue;
        if (r.left() < band.left()) continue;
        items.push_back({r.left(), token});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.x < b.x; });
    QStringList out;
    for (const Item& i : items)
        out << i.token;
    return out;
}

// The line from the label that reads `first`.
inline QStringList lineFrom(QWidget* page, const QString& first) {
    const QLabel* start = shownLabel(page, first);
    if (!start) return {QStringLiteral("no label ") + first};
    return lineFrom(page, start);
}

} // namespace mrv::test
