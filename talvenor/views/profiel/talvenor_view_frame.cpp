/*
 * Anchors the frame interface's defaulted virtual destructor in one translation unit.
 */
#include "talvenor/views/profiel/talvenor_view_frame.h"

TalvenorViewFrame::~TalvenorViewFrame() = default;
