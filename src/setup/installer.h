#pragma once
// A fresh installation: the program folder as a new installation ships it, with its data folder, the
// forty year folders, this machine's tables, the shipped rows, the program files and the program's
// own settings file. Also the refresh of the program files of an existing installation.

#include "core/machinesettings.h"
#include <QString>
#include <QStringList>

#include <array>
#include <stdexcept>
#include <vector>

class QTextStream;

namespace mrv::setup {

// A refusal or failure; nothing of an installation is left behind.
class SetupError : public std::runtime_error {
public:
    explicit SetupError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// The names inside a program folder.
inline const QString kDataFolder = QStringLiteral("DATA");
inline const QStringList kProgramFileFolders = {QStringLiteral("reports"), QStringLiteral("fonts")};
inline const QStringList kSchoolFolders = {QStringLiteral("pictures"), QStringLiteral("manuals")};
// The program's own settings file and what it holds.
inline const QString kProgramSettingsFile = kMachineSettingsFile;
inline const QString kInitialPasswordHashKey = QStringLiteral("accounts/initial_password_hash");

// The year folder DATA<yy> inside the data folder.
QString yearFolderName(int yy);

// The four accounts of a new installation, in their record order.
inline const std::array<QString, 4> kAccountNames = {QStringLiteral("ADMIN"), QStringLiteral("USER1"),
                                                     QStringLiteral("USER2"), QStringLiteral("USER3")};

// The two rights presets of the accounts form, 38 digits each.
QString controlLevelRights();
QString keyInAndPrintRights();
// A rights string as the accounts form stores it: the administrator's positions "0", the
// positions everyone has "1".
QString normalisedRights(const QString& rights);

struct Account {
    QString fullName;
    QString password; // blank: made at random
    QString rights;
};

// What the shipped tables cannot hold: read from an INI file (resources/setup.ini).
struct Settings {
    QString schoolName;
    QString adminPassword;           // blank: made at random
    QString initialPassword;         // of accounts added later; 8 capital letters; blank: made at random
    std::array<Account, 4> accounts; // as kAccountNames
    // The maker's pages of the help menu (http or https, or blank: the entry stays disabled).
    QString webHome, webHomeLabel, webLessons, webEditionLessons;
};

// Reads a settings file. Every key must be present; a password may be left blank. Throws SetupError
// naming the file and the key.
Settings readSettings(const QString& file);

struct MadePassword {
    QString who; // "administrator", an account name, or "new accounts"
    QString password;
};
// Fills every blank password with a random one of 8 capital letters (none equal to the
// administrator's) and returns them, to be shown once.
std::vector<MadePassword> fillBlankPasswords(Settings& settings);

// Refuses (SetupError) settings the tables cannot hold or the accounts would break on: a blank or
// too long school name, a password longer than 8 characters, an administrator password that begins
// with a blank, a user or initial password equal to the administrator's, an initial password other
// than 8 capital letters, a rights string other than 38 digits 0 or 1.
void validateSettings(const Settings& settings);

// Where the program files come from.
struct Sources {
    QString reportsFolder; // the report layouts, copied whole
    QString fontsFolder;   // Laksaman*.ttf and Garuda*.ttf are copied from here
};
// From a folder laid out as the repository (reports/, resources/setup.ini); blank: the repository
// this tool was built from.
QString defaultResourcesFolder();
Sources sourcesIn(const QString& resourcesFolder);
QString defaultSettingsFile(const QString& resourcesFolder);

// Whether the folder holds an installation (its local tables or its data folder's tables).
// Why the program would refuse to run in `programFolder` (its own folder rule), in words for the
// setup tool; empty when it would run there.
QString folderRuleBroken(const QString& programFolder);
bool holdsInstallation(const QString& programFolder);

// Makes a fresh installation in `programFolder` (created with its missing parents). The installation
// is built in a sibling folder and moved into place at the end, so that a failure leaves none behind.
// A folder that already holds an installation, or the remains of one, is refused unchanged. Other
// files of an existing folder stay. `settings` must be complete (no blank password).
void install(const QString& programFolder, const Settings& settings, const Sources& sources);

// Copies the program files (layouts and fonts) into an existing installation; touches no table.
void refresh(const QString& programFolder, const Sources& sources);

// The command line of mrvsetup; returns the exit code.
int runSetup(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace mrv::setup
