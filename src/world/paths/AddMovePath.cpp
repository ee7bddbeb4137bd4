/*
 * Registers the spline settings of a flier under their field names.
 */
#include "world/paths/AddMovePath.h"

#include "engine/reflect/Register.h"

RECORD(AddMovePath, FIELDS(startAngle, BeRotationTargetPath, moveSpeed, movePath));
