// The intro stories, one row per story; the story told is drawn when the intro screen opens.
#include "ui/StoryData.h"

#include <string_view>

namespace {

// One row per intro story, indexed by the number in its trailing comment, from 0 to 60. Adjacent
// string literals join at compile time, so each row is one NUL-terminated string with static
// storage. The array length is deduced from the initializer rather than declared, so the
// static_assert below is what ties the row count to kStoryCount. A story is added by appending a
// row and raising kStoryCount together; changing only one of them stops the build.
constexpr const char* kStories[] = {
    "You awaken in a dank chamber with straw in your hair and no memory of the stairs. Your pack lies "
    "beside you, neatly tied, as if someone wanted you well equipped. A single torch burns beside an "
    "iron door with no handle on this side. Beyond it the dark of Murkholt breathes in and out like a "
    "sleeping animal. Whoever brought you here expects you to go deeper. You intend to live long "
    "enough to ask them why.", // 0
    "You owe the moneylender of the river quarter more gold than your family has seen in three "
    "generations. He offered you a choice: your sister's indenture, or a season in the pits beneath "
    "the old keep, where coins lie thick among the bones. You chose the pits. The chain that lowered "
    "you has been drawn back up. Every coin you find buys back a day of her freedom. Every skull you "
    "crack buys back one of yours.", // 1
    "The mark appeared on your palm the morning after the funeral: a black ring that grows a little "
    "wider every night. The hedge witch would not touch it. She only pointed at the hill with the "
    "sealed door and said that the one who cast it sleeps beneath. Now the door stands open, for you "
    "alone. The ring has reached your wrist. You had better walk quickly.", // 2
    "Your brother went down first. He always did: climbing higher, swimming farther, laughing at the "
    "edge of every cliff. Three weeks ago he lowered himself into the well behind the chapel with a "
    "lantern and a coil of rope, and only the rope came back, chewed through. You have his knife now, "
    "and his stubbornness. Somewhere below, you tell yourself, he is still laughing.", // 3
    "It was a foolish bet, made over the fourth round of dark ale: that you could spend one night in "
    "the vault beneath the hill and walk out with the old lord's signet ring. The whole tavern shook "
    "on it. Now the door has closed behind you, the candle has guttered out, and the night, you are "
    "beginning to suspect, will be a great deal longer than one.", // 4
    "The council read your sentence in the square: banished beyond the walls with a sword, a flask "
    "and the clothes on your back. No village would take you in. No farmer would sell you bread. In "
    "the end the only door that opened was the one in the mountainside, and it opened on its own. "
    "Exiles, the old tales say, are always welcome in Murkholt. The tales never say why.", // 5
    "The map came folded inside a book you bought for a copper at a dead man's sale: ink the colour "
    "of rust, a spiral of corridors, and at its heart a single word you cannot read but cannot stop "
    "whispering. You followed it to a fallen shrine in the hills and found the stairs exactly where "
    "it promised. The map shows forty levels, and the ink of the last one is still wet.", // 6
    "On the night you were born, the village seer wept and would not say why. On your eighteenth "
    "birthday she finally told you: one day you would go down into the earth, and what you found "
    "there would decide whether the sun rose again. You laughed. Then the sun rose late three "
    "mornings running, pale and small. You packed your things without being asked.", // 7
    "The notice in the guildhall was short: monsters in the cellars under the salt works, ten silver "
    "a head, bring proof. You have cleared rat nests and bandit camps before, and this seemed no "
    "different. But the cellars ran on past the salt, and past the bedrock, into halls no mason ever "
    "cut. The pay is still ten silver a head. You are starting to think you undercharged.", // 8
    "They set fire to your farm and laughed while it burned, then rode off toward the old barrow with "
    "their torches held high. You followed the hoofprints to a gaping hole in the hillside, the "
    "horses grazing untended beside it. The riders went down and did not come up. Perhaps something "
    "below has already done your work for you. You need to see it with your own eyes.", // 9
    "The hounds were at your heels when you found the crack in the cliff. You squeezed through and "
    "fell, much farther than seemed possible. Above you the baying stopped at once, as if the hounds "
    "had caught a scent that frightened them. Whatever they smelled, you are sharing the dark with it "
    "now.", // 10
    "The knight died in your arms on the road, her armour split like an eggshell. With her last "
    "breath she pressed a key into your hand and made you swear to finish her task: to go below the "
    "ruined abbey and shut the gate she could not. You are no knight, only a tinker's child with a "
    "borrowed sword. But an oath is an oath, and the key is growing warm.", // 11
    "The coughing sickness has emptied half the valley. The physicians have given up; the priests "
    "have run out of prayers, and the bells toll so often that nobody counts them any more. Only the "
    "old herbalist still has an answer, and she gave it quietly: a pale fungus that grows only in the "
    "deepest vaults, where no light has ever touched. You carry her basket, her sketch, and her "
    "warning that the fungus is guarded. You did not ask by what.", // 12
    "You spent eleven years in the archive reading about this place: its builders, its wars, the long "
    "ledger of its dead. Your colleagues called it an obsession. They were right, of course, but that "
    "hardly matters now. The dust on these stairs has lain undisturbed for centuries, and you are the "
    "first to read the carvings by their own faint light. Take careful notes. Try not to become a "
    "footnote.", // 13
    "For a month you have heard your name whispered from under the floorboards. Tonight you pried "
    "them up and found not earth but steps, leading down farther than your lantern can reach. The "
    "voice is louder here. It sounds pleased.", // 14
    "Your grandfather left you the house, the debts, and a letter sealed with black wax. The house "
    "was worthless and the debts were crushing, but the letter spoke of a fortune hidden in the deeps "
    "beneath the family crypt, guarded by things he had sealed in with it. In the last line he "
    "apologised for the things. You have decided the fortune is worth the apology.", // 15
    "Your company was sent to hold the pass. Nobody mentioned that the pass had a bottom. On the "
    "third night the ground opened and swallowed the camp whole: tents, horses, the captain's temper "
    "and all. Since then you have been the only one to answer the roll call. Take up a fallen "
    "friend's shield, and your courage with it. The enemy, it turns out, was underneath you all "
    "along.", // 16
    "The job was simple: slip into the merchant's strongroom, lift the jade box, be gone before the "
    "bells. Nobody told you about the trapdoor, or that the merchant keeps his true treasures "
    "somewhere much lower and much less friendly. The box is still in your bag. It has started "
    "ticking. You would very much like to find a way out before it stops.", // 17
    "Every seventh year the village draws a name from the clay pot and sends its owner into the hill "
    "to keep the old thing sleeping. No one has ever come back to say whether it works. This year the "
    "name was yours. Your mother packed you bread and a blade and would not meet your eyes. You do "
    "not plan to keep anything sleeping. You plan to come home.", // 18
    "You learned the song as a child: a lullaby about a king who went down into the dark to bargain "
    "with his shadow. Nobody else seems to know it. Then last winter you sang it in a crowded inn, "
    "and every candle in the room went out at once. When they were lit again, there was a door in the "
    "back wall that had never been there. You are still humming as you go down.", // 19
    "Your betrothed drowned in the black lake a year ago today. Tonight she stood at the foot of your "
    "bed, dripping, and held out her hand. It was cold, and it left no mark on yours. You followed "
    "her across the fields to a stair cut into the lakeshore, and there she faded. The water has "
    "drawn back from the steps as if holding its breath. If she waits below, you will find her. If "
    "something else wears her face, you will make it pay.", // 20
    "For twenty years you cut stone in the deep shafts, and in twenty years you never once heard the "
    "rock sing. Then the lowest gallery broke into a hollow that should not exist, and the singing "
    "began, low and sweet. The others ran. You stayed, because your lamp showed carved steps and "
    "because the song knew your name. Your pick is sharp and your lungs are old. Soon you will learn "
    "which of them fails first.", // 21
    "Nine sheep in the spring. A shepherd in the summer. By autumn the bounty on the beast was worth "
    "a farm. For eleven days you tracked it through bog and briar, to a mouth in the earth that "
    "breathes warm air. Its prints go in. None come out.", // 22
    "Your master blew himself up three days ago, leaving you his workshop, his debts and a "
    "half-finished formula. The missing ingredient is written in his cramped hand at the foot of the "
    "page: the ash of a creature that has never seen daylight. You could sell the glassware and give "
    "up. Instead you have filled your belt with potions of your own brewing. Most of them, you are "
    "fairly sure, are not poison.", // 23
    "Your god stopped answering a year ago. The temple emptied, the candles burned low, and the "
    "faithful drifted off to louder altars. Then one night, in the silence where your prayers used to "
    "go, you heard a reply rising from beneath the temple floor. It was not your god's voice. It was "
    "something that had been listening in its place. You have gone down to tell it to stop.", // 24
    "You lost everything at the bone-dice table: your coin, your horse, your good name. The pale "
    "stranger who won it all offered one last throw. Win, and everything comes back doubled. Lose, "
    "and you take a walk through his cellar. The dice came up skulls. His cellar, you are "
    "discovering, has no floor you can find, and his servants do not care for guests. Still, you have "
    "always done well in a long game.", // 25
    "The duke wants a map of everything beneath his lands, and he pays by the room. You have surveyed "
    "caverns and catacombs for thirty years and never once been lost. Then this morning your compass "
    "began to spin, and your chalk marks vanished from the walls behind you. The chart in your "
    "satchel now shows rooms you have not yet entered. One of them bears your name.", // 26
    "They threw you into the oubliette for a crime you did not commit, and the jailer dropped the key "
    "in after you as a joke. It took two days to find it in the muck. It took one more to notice that "
    "the lock it fits is not in the grate above but in a small door set into the floor. Up is barred. "
    "Down, it seems, is not. The jailer's laughter fades above you as the key turns.", // 27
    "The sword found you, not the other way round. It lay across your path in the forest, and when "
    "you picked it up it spoke, in a voice like a rasp on iron, of a hundred battles and one debt of "
    "honour still unpaid. It will not be sheathed until that debt is settled, and the one who owes it "
    "sleeps in the deepest halls below. The sword is very insistent. It is also very heavy.", // 28
    "You have always been different: eyes that see in the dark, skin as cold as river stone, a hunger "
    "for things that crawl. The village put up with you until the harvest failed, and then they came "
    "with torches. You ran to the only place that ever felt like home, the caves beneath the hill. "
    "Something down here knows what you are. You mean to make it tell you.", // 29
    "The caravan was three days from the coast when the road gave way. Wagons, mules and merchants "
    "tumbled into a chasm lined with old stonework and older bones. You climbed from the wreckage "
    "with a bruised rib and a crate of the guild's finest steel. The others are gone, dragged into "
    "the dark by things that left long scratches in the stone. The guild will want its steel back. "
    "You want answers.", // 30
    "Every apprentice of the order is sent below once, alone, to fetch a single coin from the bottom "
    "of the old vault. Most return within a day. Some return with white hair. Some are never spoken "
    "of again. You were told the test is fair. You were not told that the vault has grown deeper "
    "since your master passed it, or that the things guarding the coin have grown hungrier.", // 31
    "Three debts. One dungeon. Clear the top three levels of the vault beneath the lender's manor, "
    "and the slate is wiped clean. Nobody said how many levels there were. Keep your sword arm loose. "
    "Keep your receipts.", // 32
    "Every night since childhood you have dreamed of this stair: forty-one steps, a door of black "
    "oak, a hall lit by no fire. This morning you found it behind the mill, exactly as you remember, "
    "down to the crack in the nineteenth step. You did not decide to go down. Your feet did. The door "
    "of black oak stands open. In your dreams it was always closed.", // 33
    "The cathedral's relic, a bell of pale bronze that rang without being struck, was stolen on the "
    "feast of lanterns. The thieves left a trail of cracked flagstones leading into the catacombs. "
    "The bishop chose you because you are expendable, though he put it more kindly than that. Down in "
    "the dark you can hear the bell ringing, faint and steady, like a heartbeat that is not your own.", // 34
    "You swore you would never go back. Thirty years ago you came out of these halls with a sack of "
    "gold and a scar from chin to navel, and you spent both wisely. But the gold is gone, the scar "
    "aches when it rains, and last night the ghost of your old companion knocked at your door. You "
    "owe him a burial. His bones are still down there, where you left them.", // 35
    "When the earth shook, half the town sank into the ground, and the other half pretended not to "
    "notice. You cannot pretend. Your house stood in the half that sank. Your neighbours are down "
    "there, and the chapel bells still ring at midnight from somewhere beneath the square. The mayor "
    "has forbidden anyone to look. Tonight you climbed down through the cracked cobbles anyway, with "
    "a lamp and a hammer. The bells have stopped.", // 36
    "You signed the contract without reading it, which your mother always warned you about. The print "
    "was very small, the gentleman was very charming and the gold was very real. Now he has returned "
    "to explain the clause about service below: one year in his halls for every coin you spent. You "
    "spent a great many coins. You had best start swinging.", // 37
    "You were hired to escort the heir of a minor house through the hill roads. A simple job, until "
    "the heir, a bored youth with a taste for dares, slipped away at dusk and climbed down the shaft "
    "of an old watchtower. You followed. At the bottom you found his boots, neatly paired, and a line "
    "of bare footprints leading deeper, far too large to be his.", // 38
    "When the moon is full you are not yourself, and the bodies in the pasture grow harder to explain "
    "each month. The wandering friar said your affliction began below, in the den of the first wolf, "
    "and that it can only end there. You went down on a moonless night so the change would not take "
    "you on the stairs. You have twenty-eight days. Use them well.", // 39
    "Your twin went into Murkholt last spring and came back in autumn with a dragon's tooth and a "
    "fortune, and has not stopped talking about it since. You have had enough of the toasts, the "
    "ballads and that smug little smile. You will go deeper than your twin ever did, and you will "
    "bring back something bigger than a tooth. Ideally the rest of the dragon.", // 40
    "You carry a sealed letter for a king who rules beneath the world. You did not choose the errand: "
    "the courier who bore it died at your table, and its seal burned itself into your palm when you "
    "turned it over to read the name. The letter must be delivered by hand, and the only road to that "
    "king begins in the cellar of this inn. The innkeeper unlocked it without a word, as if he had "
    "done it many times before.", // 41
    "The necromancer has been raising the village dead for a year, and the village has run out of "
    "patience and of shovels. The reward for his head is modest: a cottage, a cow, and the lasting "
    "gratitude of people who used to throw stones at you. He lairs in the tombs below the hill, with "
    "everyone he has ever borrowed. Bring a strong arm. Bring a stronger stomach.", // 42
    "A star fell on the moor last night and did not burn out. It sank into the earth like a stone "
    "into a pond, and this morning a round pit lies there, lined with glassy rock and lit faintly "
    "from below. Every fortune seeker in the county will arrive by nightfall. You arrived at dawn. "
    "Whatever fell is yours, if you can reach it before it wakes.", // 43
    "You did something terrible once. You do not speak of it, and those who knew are dead or silent. "
    "The abbot heard your confession and gave you a penance older than the abbey: walk down into the "
    "dark, and do not come back until the horrors you have slain outweigh the harm you did. He did "
    "not say how much that was. You suspect he knows you will be a long time counting.", // 44
    "The guild posted the contract at noon, and by the first bell the whole city knew: a king's "
    "ransom for whoever brings back the crown from the drowned throne room. You are not the fastest "
    "delver in the city, nor the strongest, nor the best liked. But you are the one who bribed the "
    "gatekeeper to let you in an hour early. Use that hour well. The others will not be polite.", // 45
    "You lost your sight to a fever as a child and gained something else: you can hear the stone. "
    "Tonight it is screaming. Something has woken in the roots of the mountain, and the whole hill "
    "groans beneath its weight. No one else can hear it, and no one believes you. So you have taken "
    "your staff and your sword, and you are going down to listen more closely.", // 46
    "The letter was nailed to your door with a rusted dagger: your daughter is held beneath the old "
    "fort, alive, and will stay alive as long as you come alone and unarmed. You have come alone. The "
    "unarmed part you have read loosely. Every step down smells of damp and old iron, and every "
    "shadow holds its breath as you pass. Hold on, little one. You are coming.", // 47
    "The old king sleeps beneath the hill with his army, the songs say, and will rise when the realm "
    "has need of him. The realm has need of him now: the border has fallen and the capital burns. So "
    "you, the lowest messenger the court could spare, have been sent to wake him. Your horse went "
    "lame at the foot of the hill, and the barrow door was warm to the touch. The songs do not say "
    "what the old king is like when woken early. You are about to find out.", // 48
    "A raven followed you for three days, speaking in your dead father's voice. On the fourth it led "
    "you to a crack in the floor of the ruined tower and dropped a silver ring at your feet: your "
    "father's ring, lost with him in the war. Then it flew down into the dark, calling your name. You "
    "are not sure it is your father. You are not sure it is a raven. You follow anyway.", // 49
    "The landlord of the row houses has one rule: pay your rent in full by the new moon, or work it "
    "off in the basement. Nobody knows quite what the work involves, only that the basement is far "
    "larger than the house above it, and that the tenants who went down last winter have not been "
    "seen since. You are eleven coins short. You are also armed.", // 50
    "The tide went out last night and never came back. Where the bay had been lay black sand, "
    "stranded fish, and a stone archway crusted with shells, leading down beneath the sea floor. As "
    "keeper of the light you were the only one awake to see it. The lamp behind you gutters. "
    "Something in the deep passage is breathing in time with waves that are no longer there.", // 51
    "You are a cook. Not a warrior, not a hero: a cook, and a good one. But the lord's banquet is "
    "tomorrow, and the cellar steward swears the best wine is kept in the lowest vault, beyond the "
    "door nobody uses. You took a cleaver, a lantern and a sturdy pot for a helmet. The wine had "
    "better be excellent. The things growling beyond the door clearly think you are dinner.", // 52
    "The swamp witch saved your life when the fever had you, and asked only for a favour to be named "
    "later. Later came this morning on a crow's wing, scrawled in mud on a scrap of bark: the heart "
    "of the thing that sleeps under the sunken chapel. She wants it still beating. You do not ask "
    "what she wants it for. You learned long ago to stop asking.", // 53
    "You have dug graves in this churchyard for twenty years and filled each one properly, so you "
    "noticed when the fresh ones began to empty from below. Last night you followed a trail of loose "
    "earth down a tunnel beneath the oldest tomb, into halls stacked with coffins and lit by candles "
    "nobody lit. Somebody down here has been collecting. You are here to take them back.", // 54
    "No rain has fallen for two years. The wells are dust, the river a cracked ribbon of mud, and the "
    "elders have decided the water was stolen. It flows now, they say, in the deep places under the "
    "hills, kept by something that drinks more than its share. They chose you to go and bring it "
    "back, because you are young, and because you argued. You carry a waterskin. It is empty.", // 55
    "You were one of them once, chanting in red robes, feeding the altar in the cave beneath the "
    "quarry. You ran on the night they brought the children. Now the cult has fallen silent and the "
    "quarry hums day and night. You know its passages better than anyone alive outside them. You owe "
    "the world one good deed, and you mean to pay it in the coin of their ending.", // 56
    "You broke the mirror in your aunt's attic, and your reflection did not break with it. It stepped "
    "out of the frame, smiled your smile, and walked down the stairs and out of the house. By morning "
    "it had taken your name, your friends and your bed. Its footprints, wet and facing backward, lead "
    "to the well behind the church. Go down and take your face back.", // 57
    "You were born in the upper halls, among the folk who tend the lanterns of Murkholt and never see "
    "the sky. Your people live by one rule: never pass the ninth door. Last night the ninth door "
    "opened by itself, and your father went through to close it again. He has not returned. The "
    "lanterns are guttering. It is your turn to carry one down.", // 58
    "You are too old for this. Your knees say so every morning, and your back agrees. But the young "
    "delvers who went down last week have not come back, and you are the only one left in town who "
    "remembers the way. So you have oiled your old mail, sharpened the notched sword, and taken the "
    "long stairs one careful step at a time. The monsters have not grown any kinder. Neither have "
    "you.", // 59
    "Every year the pilgrims walk into the holy cave with one candle each, to pray at the deep shrine "
    "and return before the flame dies. You have made the pilgrimage nine times. This year the cave "
    "has changed: the path forks where it never forked, and the shrine bell rings from much farther "
    "below. Your candle burns steadily. Perhaps too steadily. In an hour it has not grown any "
    "shorter.", // 60
};
// The sizeof ratio is the element count, known at compile time: 61 rows here. storyText
// bounds-checks against kStoryCount, so this equality is what keeps every index it accepts inside
// the array.
static_assert(sizeof kStories / sizeof kStories[0] == kStoryCount, "one row per story");

// Every row holds a whole story within the length limits.
constexpr bool storiesWithinLimits() {
    // A range-for over a built-in array may run in a constexpr function, so the static_assert
    // after this function runs the loop during compilation. It visits every row once, in order,
    // and stops at the first failing one.
    for (const char* s : kStories) {
        // Constructing a string_view from a pointer counts characters up to the terminating NUL,
        // and that counting can run at compile time. The result is the length of the whole joined
        // literal, not counting the terminator. For a row split over five source lines, it is the
        // total of all five pieces.
        const size_t n = std::string_view(s).size();
        // Both limits are inclusive: a row of exactly kStoryMinChars or exactly kStoryMaxChars
        // passes, and one character beyond either end fails. The casts to size_t put both sides of
        // each comparison in the same unsigned type as n.
        if (n < size_t(kStoryMinChars) || n > size_t(kStoryMaxChars))
            return false;
    }
    // Reached only when no row fell outside the limits.
    return true;
}
// Because this runs during compilation, a story that grows too long or too short through an edit
// fails the build instead of reaching the screen. Every pointer storyText returns therefore points
// at text within the length limits.
static_assert(storiesWithinLimits(), "every story holds 91 to 548 characters");

} // namespace

// Maps a story number to its text. The result is never null, and it points at static storage that
// lives for the whole program, so a caller can keep it without copying and must not free it.
const char* storyText(int story) {
    // Any number outside 0..kStoryCount-1 falls back to the first story instead of reading past
    // either end of the array. With 61 rows, storyText(60) returns the last story, while
    // storyText(61) and storyText(-1) both return kStories[0].
    return story >= 0 && story < kStoryCount ? kStories[story] : kStories[0];
}
