#pragma once
// What a document form asks of whatever shows it: the pickers and choosers, the value dialog, the case
// viewer, another form by its name, and the report engine. The Qt form implements DocumentHost over
// the shared pickers; tests answer it. A picker answers nothing when it was cancelled: the model then
// leaves every box as it was.
#include "core/printlayout.h"

#include <QString>

#include <optional>

namespace mrv::documents {

// A person as a picker hands it back: the person buffer's three parts (rank 30, name 60, position
// 60) and, for the personnel pickers, the staff number of the row chosen.
struct Person {
    QString rank, name, position;
    qint64 idno = 0;
};

struct Department {
    QString part; // kgroup.part
    qint64 idno = 0;
    QString yopart;
};

struct Project {
    QString plan;    // boko.part
    QString project; // boko.krongkan
};

class DocumentHost {
public:
    virtual ~DocumentHost() = default;
    // fnamebu2 (signing position), fnamebu3 (official position) or fperson3, with the buffer loaded
    // from the block's boxes as they stand.
    virtual std::optional<Person> staff(const Person& loaded) = 0;
    virtual std::optional<Person> committee(const Person& loaded) = 0;
    virtual std::optional<Person> officer(const Person& loaded) = 0;
    // fedpart2: the department's supplies officer, or its head.
    virtual std::optional<Person> departmentPerson(bool head) = 0;
    virtual std::optional<Department> department() = 0; // fedpart1
    virtual std::optional<Project> project() = 0;       // fjad104
    virtual void valueDialog() = 0;                     // f2money on the case; it stores its own figures
    virtual void caseViewer() = 0;                      // f2a
    // Another form by its name (hide this one, run it modally, show this one again).
    virtual void openForm(const QString& name) = 0;
};

// The report engine behind a print: the layout for the current row of `table`.
struct PrintJob {
    QString layout;
    QString table;
    PrintTarget target = PrintTarget::Preview;
};

class ReportOutput {
public:
    virtual ~ReportOutput() = default;
    // True when it printed; a failure has been shown.
    virtual bool print(const PrintJob& job) = 0;
};

// The session's report engine (installed by the program): preview window, printer or PDF file.
ReportOutput& sessionReports();

} // namespace mrv::documents
