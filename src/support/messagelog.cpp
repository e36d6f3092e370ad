/*
 * Defines the message log category, enabling only warnings and worse by default.
 */
#include "support/messagelog.h"

Q_LOGGING_CATEGORY(lcMessages, "velora.messages", QtWarningMsg)
