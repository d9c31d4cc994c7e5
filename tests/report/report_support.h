#pragma once
// Shared helpers of the report tests: fonts, layouts from the repository, reading a PDF back.

#include "report/datasource.h"
#include "report/document.h"
#include "report/engine.h"
#include "support/printers.h"
#include "support/viewing.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

// The repository's layouts and fragments into an installation's program folder, and the Thai fonts,
// as the program prints them.
inline void installReports(const QString& programFolder) {
    QDir(programFolder).mkpath(QStringLiteral("reports/fragments"));
    const QDir from(reportsFolder());
    for (const QString& f : from.entryList({QStringLiteral("*.json")}))
        QFile::copy(from.filePath(f), programFolder + QStringLiteral("/reports/") + f);
    const QDir frags(from.filePath(QStringLiteral("fragments")));
    for (const QString& f : frags.entryList({QStringLiteral("*.json")}))
        QFile::copy(frags.filePath(f), programFolder + QStringLiteral("/reports/fragments/") + f);
    registerSystemThaiFonts();
}

inline QString runPdftotext(const QString& pdf, const QString& mode) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {mode, QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << pdf.toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The PDF's text layer in drawing order (the layout's order), as copying or searching the file reads it.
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

// Keeps a copy of a PDF and its first page as a PNG under `name` in the viewing folder
// (support/viewing.h), for looking at them.
inline void keepForViewing(const QString& pdf, const QString& name) {
    const QString stem = mrv::test::viewingPath(name);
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

// What the sample memo layout `rememo` prints, handed in its slots (print mode 2, every element).
struct MemoSlots {
    QString agency = QStringLiteral("โรงเรียนบ้านหนองบัววิทยาคม อำเภอเมือง จังหวัดขอนแก่น");
    QString number = QStringLiteral("ศธ 04002/123");
    QDate date = QDate(2024, 3, 5);
    int emblem = 5;
    QString subject = QStringLiteral("ขออนุมัติจัดซื้อวัสดุสำนักงาน");
    QString to = QStringLiteral("ผู้อำนวยการโรงเรียนบ้านหนองบัววิทยาคม");
    QString body;
    Decimal amount = Decimal("12345.50");
    QString signer = QStringLiteral("นางสาวสมใจ ตั้งใจ");
    QString position = QStringLiteral("เจ้าหน้าที่พัสดุ");
};
inline void setMemoSlots(MemoryDataSource& data, const MemoSlots& m) {
    data.setDta(5, 2);
    data.setDta(6, QStringLiteral("11111111"));
    data.setDta(7, m.agency);
    data.setDta(8, m.number);
    data.setDta(9, m.date);
    data.setDta(10, m.emblem);
    data.setDta(11, m.subject);
    data.setDta(12, m.to);
    data.setDta(13, m.body);
    data.setDta(14, m.amount);
    data.setDta(45, pad({}, 30) + pad(m.signer, 60) + pad(m.position, 60));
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
        if (const auto* t = std::get_if<TextOp>(&op)) out.push_back({t->block->text(), t->origin});
    return out;
}
inline std::optional<QPointF> whereDrawn(const Document& doc, size_t page, const QString& text) {
    for (const DrawnText& t : drawnTexts(doc, page))
        if (t.text == text) return t.at;
    return std::nullopt;
}

// Layouts written for a test into a program folder of its own, printed over an in-memory data source.
class LayoutPrints : public ::testing::Test {
protected:
    void SetUp() override {
        registerSystemThaiFonts();
        ASSERT_TRUE(dir.isValid());
        data.setProgramFolder(dir.path());
    }
    void write(const char* name, const char* json) {
        writeLayout(dir.path(), QLatin1String(name), QByteArray(json));
    }
    Document render(const char* name, const char* table, bool allRows) {
        return ReportEngine(data, dir.path()).render({QLatin1String(name), QLatin1String(table), allRows});
    }
    // Texts of a page in drawing order.
    static QStringList texts(const Document& d, size_t page) {
        QStringList out;
        for (const DrawnText& t : drawnTexts(d, page))
            out << t.text;
        return out;
    }
    QTemporaryDir dir;
    MemoryDataSource data;
};

} // namespace mrv::report::testing
