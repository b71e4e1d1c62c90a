/*
 * A publisher whose hooks all do nothing.
 */
#pragma once
// The publisher this game installs: every hook does nothing.

#include "platform/hxIPublisher.h"

class hxCPublisherNULL : public hxIPublisher {
  public:
    void OnMiniGameStarted(const std::string&) override {}
    void OnMiniGameSkipped(const std::string&) override {}
    void OnActWorkLeft(const std::string&) override {}
    void OnMainMenu() override {}
    void OnOptionsMenu() override {}
    void OnActWorkDone(const std::string&) override {}
    void OnHighScoreScreen() override {}
    void OnPublisherStartup() override {}
};
