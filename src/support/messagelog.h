#pragma once

#include <QLoggingCategory>

// Every message box, question and its answer goes here, so a session can be replayed from stderr with
// QT_LOGGING_RULES="velora.messages.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcMessages)
