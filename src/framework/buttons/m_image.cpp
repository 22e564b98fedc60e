#include "framework/buttons/m_image.h"

#include "engine/scene/register.h"

REGISTER_COMPONENT(MImage, Image);
REGISTER_COMPONENT(UnregisterGraphicRaycast, Component, onShow);
