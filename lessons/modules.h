#pragma once
// The three reading lessons share one design; what differs is described here, once per module.
