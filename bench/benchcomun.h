#pragma once

// What the benchmark programs over one document share: their arguments and how they summarise times.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct ArgumentosBench {
    QString file;
    int runs = 3;
};

// FILE [RUNS] from the command line; prints the usage and answers nothing when FILE is missing.
inline std::optional<ArgumentosBench> leerArgumentos(const char *program)
{
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: %s FILE [RUNS]\n", program);
        return std::nullopt;
    }
    return ArgumentosBench{args.at(1), args.size() > 2 ? args.at(2).toInt() : 3};
}

// Wall time and this thread's processor time together: on a machine busy with other work the first
// counts the waits for a processor, the second only the work itself.
class Reloj {
public:
    void start()
    {
        m_wall.start();
        m_cpu = cpu();
    }
    void stop(std::vector<double> &wall, std::vector<double> &cpuTimes) const
    {
        wall.push_back(double(m_wall.nsecsElapsed()) / 1e6);
        cpuTimes.push_back(cpu() - m_cpu);
    }

private:
    static double cpu()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    }
    QElapsedTimer m_wall;
    double m_cpu = 0;
};
