#pragma once
// Typed passwords are wiped once they have been compared or hashed.
#include <QLineEdit>
#include <QString>

namespace mrv::users {

// Overwrites the characters of a string it owns alone, then empties it.
inline void wipe(QString& s) {
    if (!s.isEmpty()) s.fill(QChar(u'\0'));
    s.clear();
}

// The box's text, and the box emptied (its undo history with it).
inline QString takeText(QLineEdit* box) {
    QString s = box->text();
    s.detach();
    box->setText(QString()); // unlike clear(), leaves no undo step that holds the text
    return s;
}

} // namespace mrv::users
