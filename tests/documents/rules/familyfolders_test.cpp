// The documents' kernel (documents/*.cpp, *.h) and the one form (documents/forms/) include no
// header of a family's folder, so that a family stays one folder they never name; only the list of
// families (documents/registry.cpp) names them.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace mrv::test {
namespace {

// Each include of `file` that reaches into a folder of `documents` other than forms/, as
// "file: header". An include is looked up from the sources' root and from the file's own folder.
QStringList familyIncludes(const QDir& root, const QString& file) {
    const QDir documents(root.filePath(QStringLiteral("documents")));
    QStringList families = documents.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    families.removeAll(QStringLiteral("forms"));
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {file + QStringLiteral(": not readable")};
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])"),
                                            QRegularExpression::MultilineOption);
    QStringList out;
    for (const auto& m : include.globalMatch(QString::fromUtf8(f.readAll()))) {
        const QString header = m.captured(1);
        for (const QString& from : {root.path(), QFileInfo(file).path()}) {
            const QString rel = documents.relativeFilePath(QDir::cleanPath(from + u'/' + header));
            if (families.contains(rel.section(u'/', 0, 0)) && rel.contains(u'/')) {
                out << root.relativeFilePath(file) + QStringLiteral(": ") + header;
                break;
            }
        }
    }
    return out;
}

// Every family include of the kernel's and the form's sources under `root`, the list of families
// aside.
QStringList kernelFamilyIncludes(const QDir& root) {
    const QDir documents(root.filePath(QStringLiteral("documents")));
    const QStringList sources = {QStringLiteral("*.cpp"), QStringLiteral("*.h")};
    QStringList out;
    for (const QString& name : documents.entryList(sources, QDir::Files))
        if (name != QLatin1String("registry.cpp")) out << familyIncludes(root, documents.filePath(name));
    QDirIterator it(documents.filePath(QStringLiteral("forms")), sources, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << familyIncludes(root, it.next());
    return out;
}

void write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

TEST(FamilyFoldersTest, TheKernelAndTheFormIncludeNoFamilysHeader) {
    const QDir root(QStringLiteral(MRV_SOURCE_DIR "/src"));
    ASSERT_TRUE(QFile::exists(root.filePath(QStringLiteral("documents/forms/documentform.cpp"))));
    const QStringList found = kernelFamilyIncludes(root);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

// The scan finds a family's header however it is reached, and leaves the kernel's own, the list of
// families and what the families include alone.
TEST(FamilyFoldersTest, TheScanFindsAFamilysHeaderReachedFromTheKernelOrTheForm) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QDir root(tmp.path());
    write(root.filePath(QStringLiteral("documents/letters/letters.h")), "#pragma once\n");
    write(root.filePath(QStringLiteral("documents/letters/forms/widgets.h")),
          "#include \"documents/forms/kindwidgets.h\"\n");
    write(root.filePath(QStringLiteral("documents/registry.cpp")),
          "#include \"documents/letters/letters.h\"\n");
    write(root.filePath(QStringLiteral("documents/model.cpp")),
          "#include \"documents/model.h\"\n#include \"documents/forms/kindwidgets.h\"\n#include <QString>\n");
    write(root.filePath(QStringLiteral("documents/forms/kindwidgets.h")),
          "#include \"documents/declaration.h\"\n");
    EXPECT_TRUE(kernelFamilyIncludes(root).isEmpty()) << kernelFamilyIncludes(root).join(u'\n').toStdString();

    write(root.filePath(QStringLiteral("documents/forms/boxwidgets.cpp")),
          "#include \"documents/forms/kindwidgets.h\"\n  #  include \"documents/letters/letters.h\"\n");
    write(root.filePath(QStringLiteral("documents/forms/pageparts.cpp")),
          "#include \"../letters/forms/widgets.h\"\n");
    write(root.filePath(QStringLiteral("documents/rules.h")), "#include <documents/letters/letters.h>\n");
    QStringList found = kernelFamilyIncludes(root);
    found.sort();
    EXPECT_EQ(found,
              (QStringList{QStringLiteral("documents/forms/boxwidgets.cpp: documents/letters/letters.h"),
                           QStringLiteral("documents/forms/pageparts.cpp: ../letters/forms/widgets.h"),
                           QStringLiteral("documents/rules.h: documents/letters/letters.h")}));
}

} // namespace
} // namespace mrv::test
