/*
 * Builds an engine and runs one frame, passing if nothing crashes.
 */
#include <gtest/gtest.h>
#include "platform/core/Engine.h"
TEST(Smoke, EngineStarts) { engine::Engine e; e.Frame(0.016); }
