#pragma once
// The game's named sounds: the two pieces of music and every effect the screens play, read
// from the sound configuration file with their volumes and restart delays.

#include <string_view>

#include "libs/json/JsonRecord.h"
#include "scripts/audio/GroupAudioClip.h"
#include "scripts/audio/SingleAudioClip.h"

namespace Game {

class SoundCfg {
public:
    using SingleAudioClip = VardixGames::UI::SingleAudioClip;
    using GroupAudioClip = VardixGames::UI::GroupAudioClip;

    static constexpr std::string_view DefaultPath = "Sounds/SoundCfg";

    SingleAudioClip menuMusic;
    SingleAudioClip levelMusic;
    SingleAudioClip boxOpen;
    SingleAudioClip tapBtn;
    SingleAudioClip windowOpen;
    GroupAudioClip addCard;
    SingleAudioClip dealDeck;
    SingleAudioClip dealCard;
    GroupAudioClip flipCard;
    SingleAudioClip correctWord;
    SingleAudioClip rejectWord;
    SingleAudioClip useTip;
    SingleAudioClip lockUnlock;
    SingleAudioClip shuffleCard;
    SingleAudioClip hummerHit;
    SingleAudioClip hummerExplosion;
    SingleAudioClip searchWord;
    SingleAudioClip reviveElapsed;
    SingleAudioClip levelCompleted;
    SingleAudioClip starProgress;
    SingleAudioClip starGive;
    SingleAudioClip starFly;
    SingleAudioClip wheelSpin;
    SingleAudioClip wheelPrize;
    SingleAudioClip wheelLevelup;

    // The configuration at the resource path with every clip loaded. A missing or unreadable
    // file is logged and gives a configuration of silent clips; a missing sound silences only
    // its own clip.
    static SoundCfg Load(std::string_view path = DefaultPath);
    void LoadClips();

    VARDIX_JSON_RECORD(SoundCfg, menuMusic, levelMusic, boxOpen, tapBtn, windowOpen, addCard, dealDeck,
                       dealCard, flipCard, correctWord, rejectWord, useTip, lockUnlock, shuffleCard,
                       hummerHit, hummerExplosion, searchWord, reviveElapsed, levelCompleted, starProgress,
                       starGive, starFly, wheelSpin, wheelPrize, wheelLevelup)
};

}  // namespace Game
