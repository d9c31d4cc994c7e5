#pragma once
// The asset register's year (assets_fixture.h) with the system's Thai fonts and the repository's
// layouts copied into the installation, as its prints read them.
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "assets/rules/assets_fixture.h"
#include "report/report_support.h"

namespace mrv::test {

class AssetPrintTest : public AssetsYearTest {
protected:
    void SetUp() override {
        AssetsYearTest::SetUp();
        report::testing::registerSystemThaiFonts();
        const QString to = in.program + QStringLiteral("/reports");
        QDir().mkpath(to + QStringLiteral("/fragments"));
        QDirIterator it(report::testing::reportsFolder(), QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (f.endsWith(QStringLiteral(".json")))
                QFile::copy(f, to + f.mid(report::testing::reportsFolder().size()));
        }
    }
    // The register's list on the asset of `link`, in link order.
    void standOnAsset(const QString& link) {
        db::Cursor& sub = work("sub");
        sub.setFilter({});
        sub.setOrder(QStringLiteral("subnd1"));
        sub.refresh();
        ASSERT_TRUE(sub.seek({link}));
    }
};

} // namespace mrv::test
