#pragma once

#include "reference/objectmodel.h"

#include <QIcon>
#include <QPixmap>

// The Help Explorer's image list: one small picture per kind of node, shared by the language tree and
// the completion lists of the editing controls.
namespace ModelPictures {

const QPixmap &pixmap(ObjectModel::Picture picture);
const QIcon &icon(ObjectModel::Picture picture);
// The number under which a control registers the picture for its completion list.
inline int imageId(ObjectModel::Picture picture) { return int(picture) + 1; }

} // namespace ModelPictures
