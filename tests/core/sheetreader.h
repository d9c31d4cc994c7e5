#pragma once
// Reading an .xlsx file back in a test: its first worksheet unpacked with unzip and its cells read
// from the sheet XML, with what each holds (a string, a number or nothing) and the number format its
// style gives.
#include <QMap>
#include <QProcess>
#include <QString>
#include <QXmlStreamReader>

#include <vector>

#include <gtest/gtest.h>

namespace mrv::test {

struct SheetCell {
    enum class Kind { Blank, Text, Number } kind = Kind::Blank;
    QString value;  // the text, or the number as the file writes it
    QString format; // the number format of its style ("#,##0.00"); empty for the general one
    bool operator==(const SheetCell&) const = default;
};

struct Sheet {
    std::vector<std::vector<SheetCell>> rows;
    // The cell at row r, column c (from 0); blank past the end.
    SheetCell at(size_t r, size_t c) const {
        if (r >= rows.size() || c >= rows[r].size()) return {};
        return rows[r][c];
    }
    QString text(size_t r, size_t c) const { return at(r, c).value; }
    QStringList row(size_t r) const {
        QStringList out;
        if (r < rows.size())
            for (const SheetCell& c : rows[r])
                out << c.value;
        return out;
    }
};

// One entry of the file; an entry that may be absent (sharedStrings.xml) gives nothing then.
inline QByteArray unzipEntry(const QString& file, const QString& entry, bool required = true) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, entry});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        if (required) ADD_FAILURE() << "unzip failed on " << file.toStdString() << " " << entry.toStdString();
        return {};
    }
    return p.readAllStandardOutput();
}

// The column number of a cell reference ("C7" is 2).
inline size_t columnOfRef(const QString& ref) {
    size_t col = 0;
    for (QChar ch : ref) {
        if (!ch.isLetter()) break;
        col = col * 26 + size_t(ch.unicode() - u'A' + 1);
    }
    return col - 1;
}

inline Sheet readSheet(const QString& file) {
    // Styles: cellXfs index -> number format code.
    QMap<int, QString> codes{{0, QString()},
                             {1, QStringLiteral("0")},
                             {2, QStringLiteral("0.00")},
                             {3, QStringLiteral("#,##0")},
                             {4, QStringLiteral("#,##0.00")}};
    std::vector<QString> styleFormats;
    {
        QXmlStreamReader x(unzipEntry(file, QStringLiteral("xl/styles.xml")));
        bool inXfs = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"numFmt")
                codes[x.attributes().value(QLatin1String("numFmtId")).toInt()] =
                    x.attributes().value(QLatin1String("formatCode")).toString();
            if (x.isStartElement() && x.name() == u"cellXfs") inXfs = true;
            if (x.isEndElement() && x.name() == u"cellXfs") inXfs = false;
            if (inXfs && x.isStartElement() && x.name() == u"xf")
                styleFormats.push_back(codes.value(x.attributes().value(QLatin1String("numFmtId")).toInt()));
        }
    }
    std::vector<QString> shared;
    {
        const QByteArray data = unzipEntry(file, QStringLiteral("xl/sharedStrings.xml"), false);
        QXmlStreamReader x(data);
        QString current;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"si") current.clear();
            if (x.isStartElement() && x.name() == u"t") current += x.readElementText();
            if (x.isEndElement() && x.name() == u"si") shared.push_back(current);
        }
    }
    Sheet sheet;
    QXmlStreamReader x(unzipEntry(file, QStringLiteral("xl/worksheets/sheet1.xml")));
    SheetCell cell;
    size_t col = 0;
    QString type;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"row") sheet.rows.emplace_back();
        if (x.isStartElement() && x.name() == u"c") {
            cell = {};
            col = columnOfRef(x.attributes().value(QLatin1String("r")).toString());
            type = x.attributes().value(QLatin1String("t")).toString();
            const int style = x.attributes().value(QLatin1String("s")).toInt();
            if (style >= 0 && size_t(style) < styleFormats.size()) cell.format = styleFormats[size_t(style)];
        }
        if (x.isStartElement() && x.name() == u"t") {
            cell.kind = SheetCell::Kind::Text;
            cell.value += x.readElementText();
        }
        if (x.isStartElement() && x.name() == u"v") {
            const QString v = x.readElementText();
            if (type == u"s") {
                cell.kind = SheetCell::Kind::Text;
                cell.value = shared.at(v.toULongLong());
            } else if (type == u"str") {
                cell.kind = SheetCell::Kind::Text;
                cell.value = v;
            } else {
                cell.kind = SheetCell::Kind::Number;
                cell.value = v;
            }
        }
        if (x.isStartElement() && x.name() == u"f") ADD_FAILURE() << "a formula in " << file.toStdString();
        if (x.isEndElement() && x.name() == u"c") {
            auto& row = sheet.rows.back();
            if (row.size() <= col) row.resize(col + 1);
            row[col] = cell;
        }
    }
    return sheet;
}

} // namespace mrv::test
