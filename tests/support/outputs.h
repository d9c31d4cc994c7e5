#pragma once
// The outputs of a report on fixed data, kept in the repository as a record of what they were: each
// named text by its SHA-256, its length and its first lines. A test adds what the code makes now and
// compares it with the record; with MRV_WRITE_OUTPUTS set it writes the record instead (run once on
// the build whose outputs are the reference, then committed).
#include "db/cursor.h"
#include "db/database.h"

#include <QCryptographicHash>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <gtest/gtest.h>

#include <map>

namespace mrv::test {

class OutputRecord {
public:
    // `file` is relative to the source tree.
    explicit OutputRecord(QString file) : file_(QStringLiteral(MRV_SOURCE_DIR "/") + file) {}

    void add(const QString& name, const QString& text) {
        if (entries_.count(name)) ADD_FAILURE() << "output named twice: " << name.toStdString();
        entries_[name] = Entry{digest(text), text.size(), head(text)};
    }

    void check() const {
        if (qEnvironmentVariableIsSet("MRV_WRITE_OUTPUTS")) {
            write();
            return;
        }
        const std::map<QString, Entry> kept = read();
        ASSERT_FALSE(kept.empty()) << "no record of outputs in " << file_.toStdString();
        for (const auto& [name, was] : kept) {
            const auto now = entries_.find(name);
            if (now == entries_.end()) {
                ADD_FAILURE() << name.toStdString() << ": no longer made";
                continue;
            }
            EXPECT_TRUE(now->second.digest == was.digest && now->second.length == was.length)
                << name.toStdString() << " differs from its record\nwas:\n"
                << was.head.toStdString() << "\nnow:\n"
                << now->second.head.toStdString();
        }
        for (const auto& [name, e] : entries_)
            EXPECT_TRUE(kept.count(name)) << name.toStdString() << ": not in the record";
    }

private:
    struct Entry {
        QString digest;
        qsizetype length = 0;
        QString head;
    };
    static QString digest(const QString& text) {
        return QString::fromLatin1(
            QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
    }
    // The first lines (their first characters), for a reader of the record and of a failure.
    static QString head(const QString& text) {
        QStringList lines = text.split(u'\n');
        while (lines.size() > 3)
            lines.removeLast();
        for (QString& l : lines)
            l = QStringLiteral("| ") + l.left(160);
        return lines.join(u'\n');
    }

    void write() const {
        QFile f(file_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file_.toStdString();
        QTextStream out(&f);
        out.setEncoding(QStringConverter::Utf8);
        for (const auto& [name, e] : entries_)
            out << "# " << name << ' ' << e.digest << ' ' << e.length << '\n' << e.head << '\n';
    }
    std::map<QString, Entry> read() const {
        std::map<QString, Entry> out;
        QFile f(file_);
        if (!f.open(QIODevice::ReadOnly)) return out;
        QTextStream in(&f);
        in.setEncoding(QStringConverter::Utf8);
        Entry* at = nullptr;
        while (!in.atEnd()) {
            const QString line = in.readLine();
            if (line.startsWith(QStringLiteral("# "))) {
                const QStringList parts = line.mid(2).split(u' ');
                if (parts.size() != 3) continue;
                at = &out[parts[0]];
                at->digest = parts[1];
                at->length = parts[2].toLongLong();
            } else if (at) {
                at->head += (at->head.isEmpty() ? QString() : QStringLiteral("\n")) + line;
            }
        }
        return out;
    }

    QString file_;
    std::map<QString, Entry> entries_;
};

// Every physical row of a table in record order, deleted ones too, one line each: its record number,
// its deleted mark and its values as the engine gives them.
inline QString tableText(db::Table& t) {
    db::Cursor c(t.database().table(t.def(), t.year()));
    c.setShowDeleted(true);
    QString out;
    for (bool ok = c.top(); ok; ok = c.next()) {
        out += QString::number(c.recno()) + (c.deleted() ? QStringLiteral(" *") : QStringLiteral("  "));
        for (int i = 0; i < c.def().fieldCount(); ++i)
            out += u'|' + c.value(i).debugString();
        out += u'\n';
    }
    return out;
}

} // namespace mrv::test
