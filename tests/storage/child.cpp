// A second copy of the program's storage, driven from the command line:
//   write <file> <tag> <count>   adds count tanks named tag-n, one action each
//   plans <file>                 starts plans of 200 steps until killed,
//                                printing each one's number once it is stored
//   readonly <file>              as an ordinary user, adds a tank; prints the problem
#include "storage/sqlstore.h"

#include <QCoreApplication>
#include <cstdio>
#include <unistd.h>

using namespace tarnovel::storage;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    const QString& mode = args[1];
    if (mode == QLatin1String("readonly") && geteuid() == 0 && setuid(65534) != 0)
        return 3;
    SqlStore store(args[2]);
    if (mode == QLatin1String("write")) {
        const int count = args.value(4).toInt();
        for (int i = 0; i < count; ++i) {
            Tank t;
            t.name = QStringLiteral("%1-%2").arg(args[3]).arg(i);
            t.measurements = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
            if (!store.addTank(t).ok())
                return 1;
        }
        return 0;
    }
    if (mode == QLatin1String("plans")) {
        Tank tank;
        tank.name = QStringLiteral("tank");
        if (!store.addTank(tank).ok())
            return 1;
        for (int n = 1;; ++n) {
            Treatment t;
            t.tankId = tank.id;
            t.tankName = tank.name;
            t.started = QDateTime::currentDateTime();
            t.screen = QStringLiteral("ich");
            t.drug = QStringLiteral("formalin");
            t.figures = {QString::number(n)};
            for (int i = 0; i < 200; ++i)
                t.steps.push_back({0, t.started.addDays(i), true, QStringLiteral("step %1").arg(i), {}, {}});
            if (!store.startTreatment(t).ok())
                return 1;
            std::printf("%d\n", n);
            std::fflush(stdout);
        }
    }
    if (mode == QLatin1String("readonly")) {
        Tank t;
        t.name = QStringLiteral("new");
        const Outcome o = store.addTank(t);
        std::printf("%d\n", int(o.problem));
        return 0;
    }
    return 2;
}
