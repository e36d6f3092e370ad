#pragma once

// What the benchmark programs over one document share: their arguments and how they summarise times.

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstdio>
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
