#pragma once

#include "core/volume.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tarnovel::storage {

// What went wrong with the file; None is success.
enum class Problem {
    None,
    ReadOnly, // the folder or the file cannot be written
    Full,     // the disk (or the process's file size limit) is full
    Busy,     // another copy of the program held the file longer than the busy timeout
    Newer,    // written by a newer version of the program: left untouched
    Missing,  // the tank, entry or step is no longer there
    Other,
};

// The result of one user action. A damaged file found while opening is
// moved aside and a new one started: the action may still succeed, and
// movedAside says where the old file now is so the user can be told.
struct Outcome {
    Problem problem = Problem::None;
    QString movedAside;
    QString detail; // the driver's own words, for the English part of a message
    bool ok() const { return problem == Problem::None; }
};

// Optional conditions of a tank that change what is safe to put in it.
struct Conditions {
    std::optional<double> temperature; // °C
    bool scaleless = false;
    bool shrimpOrSnails = false;
    bool livePlants = false;
    bool activatedCarbon = false;
    bool uvOrOzone = false;
};

struct Tank {
    qint64 id = 0; // 0 until stored
    QString name;
    ContainerKind kind = ContainerKind::Aquarium;
    // As typed, in the order of Measurements::values (width, length, height
    // or depth; radius, depth): read by the screens' own rules when used.
    QStringList measurements;
    Conditions conditions;
};

struct Step {
    qint64 id = 0;
    QDateTime due;
    bool timed = true; // false: a check on a date, the time unused
    QString action;    // one plain sentence
    QString amount;    // in the keeper's product, as shown
    QDateTime done;    // null until ticked done
    bool dose = true;  // a dose or a bath, not a water change or a check
};

// A started plan: what was given to which tank and when.
struct Treatment {
    qint64 id = 0;
    qint64 tankId = 0; // 0 once its tank has been deleted
    QString tankName;  // kept so the log still reads after the tank is gone
    QDateTime started;
    QString screen;          // form name of the treatment screen ("ich")
    QString disease;         // its Thai title
    QString drug;            // drug option name ("formalin")
    QString drugName;        // as shown ("Formalin (37-40%)")
    QString product;         // the keeper's product
    QString volume;          // litres, as shown
    QStringList figures;     // the screen's figures, each with its unit
    std::vector<Step> steps; // in order; empty when read without them
    int stepCount = 0, doneCount = 0;
};

// A stored time as the user's clock shows it, "2026-12-13 09:30" (or the
// date alone), without Qt's slow time-zone lookup.
QString localText(const QDateTime& t, bool withTime = true);

// The program's one database file. Every public call is one transaction:
// it happens whole or not at all. The file is opened at the first call,
// not before. Not thread-safe; one Store per thread and file.
class Store {
public:
    Store() = default;
    virtual ~Store() = default;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // The user's own file, in QStandardPaths::AppDataLocation. The database
    // code, and Qt SQL with it, is a module loaded at this first call, so a
    // start that never reaches the tanks does not load them. Without the
    // module every call fails with problem Other, saying why.
    static Store& user();
    static QString userPath();

    virtual QString path() const = 0;
    virtual bool isOpen() const = 0;

    // Opens the file if it is not open yet (and migrates it forward).
    virtual Outcome open() = 0;
    // Closes the file; the next call opens it again, as a new start would.
    virtual void close() = 0;

    virtual Outcome tanks(std::vector<Tank>& out) = 0;
    // Stores a new tank; tank.id is set.
    virtual Outcome addTank(Tank& tank) = 0;
    virtual Outcome updateTank(const Tank& tank) = 0;
    // Its log entries stay, with the tank's name.
    virtual Outcome deleteTank(qint64 id) = 0;

    // Stores a started plan with its steps; ids are set. The one call the
    // plan window needs: fill tankId (and tankName), the plan's texts and
    // its steps, then store it.
    virtual Outcome startTreatment(Treatment& treatment) = 0;
    // Newest first; tankId 0 lists every tank's. Without steps only their
    // counts are read (a long log opens at once).
    virtual Outcome treatments(std::vector<Treatment>& out, qint64 tankId = 0, bool withSteps = true) = 0;
    // One treatment's steps, in order.
    virtual Outcome steps(qint64 treatmentId, std::vector<Step>& out) = 0;
    // A null time marks the step not done.
    virtual Outcome setStepDone(qint64 stepId, const QDateTime& when) = 0;
    virtual Outcome deleteTreatment(qint64 id) = 0;

    // The schema this program writes.
    static constexpr int schemaVersion = 1;
};

} // namespace tarnovel::storage
