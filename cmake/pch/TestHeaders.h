// The tests' shared headers: those of the rules libraries, GoogleTest and GoogleMock.
#pragma once

#include "CoreHeaders.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
