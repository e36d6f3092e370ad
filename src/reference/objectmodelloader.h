#pragma once

#include "reference/objectmodel.h"

#include <QString>

#include <future>
#include <optional>

// Reads the object model on a worker thread from construction on, so that the few tens of milliseconds
// the settings reader needs for thousands of keys overlap the rest of start-up. The first call of model()
// waits for the worker; later calls return at once.
class ObjectModelLoader {
public:
    explicit ObjectModelLoader(const QString &iniFile);
    ~ObjectModelLoader();
    ObjectModelLoader(const ObjectModelLoader &) = delete;
    ObjectModelLoader &operator=(const ObjectModelLoader &) = delete;

    // Only from the thread that made the loader.
    const ObjectModel &model();

private:
    std::future<ObjectModel> m_pending;
    std::optional<ObjectModel> m_model;
};
