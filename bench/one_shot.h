#pragma once
// Tasks the benchmark program runs alone in a process of its own, for the
// figures only a fresh process gives (a first, cold run): the program
// started as `vyx_bench --one-shot NAME ARGUMENT` runs task NAME on
// ARGUMENT, prints what it returns and ends.

#include <QCoreApplication>
#include <QProcess>

#include <functional>
#include <map>
#include <string>

namespace bench {

using OneShot = std::function<std::string(const std::string& argument)>;

inline std::map<std::string, OneShot>& OneShots() {
    static std::map<std::string, OneShot> tasks;
    return tasks;
}

struct RegisterOneShot {
    RegisterOneShot(const std::string& name, OneShot task) { OneShots()[name] = std::move(task); }
};

// What task `name` printed, run in a fresh process of this program; empty
// when it could not be run.
inline std::string RunOneShot(const std::string& name, const std::string& argument) {
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(),
                  {"--one-shot", QString::fromStdString(name), QString::fromStdString(argument)});
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput().trimmed().toStdString();
}

} // namespace bench
