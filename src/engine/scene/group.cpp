/*
 * Registers Group, so that templates can set its four fields.
 */
#include "engine/scene/group.h"

#include "engine/scene/register.h"

REGISTER_COMPONENT(engine::Group, engine::Component, alpha, interactable, blocksPointer,
                   ignoreParent);
