#pragma once
// Shared helpers of the report tests: fonts, layouts from the repository, reading a PDF back.

#include "report/datasource.h"
#include "report/document.h"
#include "support/printers.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace mrv::report::testing {

inline QString reportsFolder() {
    return QStringLiteral(MRV_SOURCE_DIR "/reports");
}

inline void registerSystemThaiFonts() {
    static const bool done = [] {
        const QDir dir(QStringLiteral("/usr/share/fonts/truetype/tlwg"));
        for (const QString& f : dir.entryList({QStringLiteral("*.ttf")}))
            QFontDatabase::addApplicationFont(dir.filePath(f));
        return true;
    }();
    (void)done;
}

// Qt embeds Thai fonts with the shaping forms it used: lowered tone marks and a ญ without its tail come
// out as the legacy private-use code points, and SARA AM as NIKHAHIT + SARA AA. Back to plain Thai.
inline QString plainThai(QString s) {
    static const char16_t pua[] = {0x0E10, 0x0E34, 0x0E35, 0x0E36, 0x0E37, 0x0E48, 0x0E49, 0x0E4A, 0x0E4B,
                                   0x0E4C, 0x0E48, 0x0E49, 0x0E4A, 0x0E4B, 0x0E4C, 0x0E0D, 0x0E31, 0x0E4D,
                                   0x0E47, 0x0E48, 0x0E49, 0x0E4A, 0x0E4B, 0x0E4C, 0x0E38, 0x0E39, 0x0E3A};
    for (QChar& c : s)
        if (c.unicode() >= 0xF700 && c.unicode() <= 0xF71A) c = QChar(pua[c.unicode() - 0xF700]);
    // Marks over one consonant come out in drawing order; put them in the order they are typed:
    // vowel marks, then tone marks, then the rest.
    auto rank = [](QChar c) {
        const char16_t u = c.unicode();
        if (u == 0x0E31 || (u >= 0x0E34 && u <= 0x0E3A) || u == 0x0E47) return 0;
        if (u >= 0x0E48 && u <= 0x0E4B) return 1;
        if (u >= 0x0E4C && u <= 0x0E4E) return 2;
        return -1;
    };
    for (qsizetype i = 0; i < s.size();) {
        if (rank(s.at(i)) < 0) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < s.size() && rank(s.at(j)) >= 0)
            ++j;
        std::stable_sort(s.begin() + i, s.begin() + j, [&](QChar a, QChar b) { return rank(a) < rank(b); });
        i = j;
    }
    static const QRegularExpression am(QStringLiteral("\u0E4D([\u0E48-\u0E4B]?)\u0E32([\u0E48-\u0E4B]?)"));
    s.replace(am, QStringLiteral("\\1\\2\u0E33"));
    return s;
}

inline QString runPdftotext(const QString& pdf, const QString& mode) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {mode, QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << pdf.toStdString();
        return {};
    }
    return plainThai(QString::fromUtf8(p.readAllStandardOutput()));
}

// The text in drawing order (the layout's order), Thai marks intact.
inline QString pdfText(const QString& pdf) {
    return runPdftotext(pdf, QStringLiteral("-raw"));
}
// The text as it stands on the page; poppler puts stacked Thai tone marks on lines of their own here,
// so use it for positions of figures and Latin text.
inline QString pdfLayoutText(const QString& pdf) {
    return runPdftotext(pdf, QStringLiteral("-layout"));
}

inline int pdfPages(const QString& pdf) {
    return int(runPdftotext(pdf, QStringLiteral("-raw")).count(u'\f'));
}

// Renders page `page` of a PDF to a PNG (for looking at it); answers the PNG's path.
inline QString pdfToPng(const QString& pdf, int page, const QString& stem, int dpi = 100) {
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), pdf, stem});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return stem + QStringLiteral(".png");
}

// Writes a layout file <folder>/<name>.json.
inline void writeLayout(const QString& folder, const QString& name, const QByteArray& json) {
    QFile f(QDir(folder).filePath(name + QStringLiteral(".json")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(json);
}

// Keeps a copy of a PDF and its first page as a PNG under /tmp, for looking at them.
inline void keepForViewing(const QString& pdf, const QString& stem) {
    QFile::remove(stem + QStringLiteral(".pdf"));
    QFile::copy(pdf, stem + QStringLiteral(".pdf"));
    pdfToPng(pdf, 1, stem);
}

// Text padded with blanks to a width, as fixed-width fields and print-buffer slices are.
inline QString pad(const QString& s, int width) {
    return s.leftJustified(width, u' ', true);
}
inline QString padLeft(const QString& s, int width) {
    return s.rightJustified(width, u' ', true);
}

// The texts a laid-out page draws, each with where it stands (layout units from the paper's corner).
struct DrawnText {
    QString text;
    QPointF at;
};
inline std::vector<DrawnText> drawnTexts(const Document& doc, size_t page) {
    std::vector<DrawnText> out;
    if (page >= doc.pages.size()) return out;
    for (const Op& op : doc.pages[page].ops)
        if (const auto* t = std::get_if<TextOp>(&op)) {
            QStringList parts;
            for (const auto& p : t->block->paragraphs)
                parts << p->text();
            out.push_back({parts.join(u'\n'), t->origin});
        }
    return out;
}
inline std::optional<QPointF> whereDrawn(const Document& doc, size_t page, const QString& text) {
    for (const DrawnText& t : drawnTexts(doc, page))
        if (t.text == text) return t.at;
    return std::nullopt;
}

} // namespace mrv::report::testing
