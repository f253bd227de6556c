#pragma once
// Every editing tool the editor creates.

#include "EraserTool.h"
#include "GenericTool.h"
#include "SelectTool.h"
#include "ShapeTool.h"
#include "TextTool.h"
