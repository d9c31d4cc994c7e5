#pragma once
// The catalogue installation with the catalogue's layouts in the program folder and the Thai fonts,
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
        QDir(in.program).mkpath(QStringLiteral("reports"));
        for (const char* name : {"repd101", "repd102", "repd202", "repd201", "rebarcode"})
            QFile::copy(report::testing::reportsFolder() +
                            QStringLiteral("/%1.json").arg(QString::fromLatin1(name)),
                        in.program + QStringLiteral("/reports/%1.json").arg(QString::fromLatin1(name)));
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
