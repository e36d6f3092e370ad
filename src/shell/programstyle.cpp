/*
 * Draws the tool bar's two extension-button icons from SVG resources and leaves every other stock
 * icon to the proxied style.
 */
#include "shell/programstyle.h"

#include "support/resources.h"
#include "support/svgicon.h"

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    switch (standardIcon) {
    case SP_ToolBarHorizontalExtensionButton:
        // The resources are registered before their path is first read.
        initVeloraResources();
        return svgIcon(QStringLiteral(":/velora/style/toolbar-more-h.svg"));
    case SP_ToolBarVerticalExtensionButton:
        initVeloraResources();
        return svgIcon(QStringLiteral(":/velora/style/toolbar-more-v.svg"));
    default:
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}
