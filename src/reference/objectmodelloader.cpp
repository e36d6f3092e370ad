#include "reference/objectmodelloader.h"

// The settings reader is safe from any thread, and the model holds only strings: nothing the worker
// builds belongs to a thread.
ObjectModelLoader::ObjectModelLoader(const QString &iniFile)
    : m_pending(std::async(std::launch::async, [iniFile] { return ObjectModel::load(iniFile); }))
{
}

ObjectModelLoader::~ObjectModelLoader()
{
    if (m_pending.valid())
        m_pending.wait();
}

const ObjectModel &ObjectModelLoader::model()
{
    if (!m_model)
        m_model.emplace(m_pending.get());
    return *m_model;
}
