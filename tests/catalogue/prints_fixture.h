#pragma once
// The catalogue installation with the layouts and fragments in the program folder and the Thai fonts,
// for the prints, which are written to PDF files and read back.
#include <QFile>

#include "catalogue_fixture.h"
#include "report/report_support.h"

namespace mrv::test {

class CataloguePrintTest : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        report::testing::registerSystemThaiFonts();
        report::testing::installReports(in.program);
    }
    QString pdf(const QString& stem) const { return tmp.filePath(stem + QStringLiteral(".pdf")); }
    // The texts of a printed PDF in drawing order, blanks and line breaks removed.
    static QString flat(QString s) {
        s.remove(QRegularExpression(QStringLiteral("\\s")));
        return s;
    }
    static QString flatText(const QString& file) { return flat(report::testing::pdfText(file)); }
    QString line(int n) { return work("prtemp1").text(QStringLiteral("ln%1").arg(n)); }
};

} // namespace mrv::test
