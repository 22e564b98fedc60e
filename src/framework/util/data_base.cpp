/*
 * Registers DataBase as a component together with its two fields.
 */
#include "framework/util/data_base.h"

#include "engine/scene/register.h"

REGISTER_COMPONENT(DataBase, Component, nParam, sParam);
