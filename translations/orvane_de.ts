<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Addresses</name>
    <message>
        <source>%1 (this machine only)</source>
        <translation>%1 (nur dieser Computer)</translation>
    </message>
    <message>
        <source>%1 (home only)</source>
        <translation>%1 (nur im Heimnetz)</translation>
    </message>
    <message>
        <source>%1 (public)</source>
        <translation>%1 (öffentlich)</translation>
    </message>
</context>
<context>
    <name>BackPicture</name>
    <message>
        <source>It is not a picture file.</source>
        <translation>Das ist keine Bilddatei.</translation>
    </message>
    <message>
        <source>The picture is blank.</source>
        <translation>Das Bild ist leer.</translation>
    </message>
    <message>
        <source>The program is closing.</source>
        <translation>Das Programm wird beendet.</translation>
    </message>
    <message>
        <source>The file took too long to read.</source>
        <translation>Das Lesen der Datei hat zu lange gedauert.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>The file is too large for a picture.</source>
        <translation>Die Datei ist zu groß für ein Bild.</translation>
    </message>
    <message>
        <source>The file cannot be read as a picture.</source>
        <translation>Die Datei kann nicht als Bild gelesen werden.</translation>
    </message>
</context>
<context>
    <name>CardArt</name>
    <message>
        <source>The card deck %1 cannot be read.</source>
        <translation>Das Kartenblatt %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The card deck %1 has no picture for: %2.</source>
        <translation>Im Kartenblatt %1 fehlt das Bild für: %2.</translation>
    </message>
    <message>
        <source>The card deck %1 chosen for the faces cannot be used any more; the default deck is used.</source>
        <translation>Das für die Kartenbilder gewählte Kartenblatt %1 ist nicht mehr verwendbar; das Standardblatt wird benutzt.</translation>
    </message>
    <message>
        <source>No card deck was found in %1.
Orvane draws its cards from the KDE card decks: install the package kdegames-card-data-kf5.</source>
        <translation>In %1 wurde kein Kartenblatt gefunden.
Orvane zeichnet seine Karten mit den Kartenblättern von KDE: Installieren Sie das Paket kdegames-card-data-kf5.</translation>
    </message>
    <message>
        <source>No card deck in %1 has all 46 cards of Orvane (4 to ace and both jokers).
%2
Install the package kdegames-card-data-kf5.</source>
        <translation>Kein Kartenblatt in %1 hat alle 46 Karten von Orvane (4 bis Ass und beide Joker).
%2
Installieren Sie das Paket kdegames-card-data-kf5.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and stop.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and stop.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Keep the settings in FILE instead of the usual place.</source>
        <translation>Die Einstellungen in DATEI statt am üblichen Ort speichern.</translation>
    </message>
    <message>
        <source>FILE</source>
        <comment>what an option takes</comment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Play one network match with no window, as the KIND opponent (expert), with --host or --connect.</source>
        <translation>Eine Netzwerkpartie ohne Fenster spielen, als Gegner ART (expert), mit --host oder --connect.</translation>
    </message>
    <message>
        <source>KIND</source>
        <comment>what an option takes</comment>
        <translation>ART</translation>
    </message>
    <message>
        <source>With --bot: host the match and wait for the other player.</source>
        <translation>Mit --bot: die Partie eröffnen und auf den anderen Spieler warten.</translation>
    </message>
    <message>
        <source>With --bot: connect to the player hosting at ADDRESS.</source>
        <translation>Mit --bot: mit dem Spieler verbinden, der unter ADRESSE eröffnet.</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <comment>what an option takes</comment>
        <translation>ADRESSE</translation>
    </message>
    <message>
        <source>With --bot: the bot&apos;s name at the table (Expert).</source>
        <translation>Mit --bot: der Name des Bots am Tisch (Expert).</translation>
    </message>
    <message>
        <source>NAME</source>
        <comment>what an option takes</comment>
        <translation>NAME</translation>
    </message>
    <message>
        <source>With --bot: the TCP port (7335).</source>
        <translation>Mit --bot: der TCP-Port (7335).</translation>
    </message>
    <message>
        <source>PORT</source>
        <comment>what an option takes</comment>
        <translation>PORT</translation>
    </message>
    <message>
        <source>With --bot --host: ask the home router to open the port (PCP, NAT-PMP) while the match is hosted.</source>
        <translation>Mit --bot --host: den Router zu Hause bitten, den Port zu öffnen (PCP, NAT-PMP), solange die Partie läuft.</translation>
    </message>
    <message>
        <source>With --bot: give up when the other player says nothing for SECONDS, or no player joins in that time (600).</source>
        <translation>Mit --bot: aufgeben, wenn der andere Spieler SEKUNDEN lang nichts sendet oder in dieser Zeit kein Spieler beitritt (600).</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <comment>what an option takes</comment>
        <translation>SEKUNDEN</translation>
    </message>
    <message>
        <source>Orvane, a trick-taking card game for two, against the computer or over the network.
Qt&apos;s own options (-platform, -style ...) are accepted too.</source>
        <translation>Orvane, ein Stichspiel für zwei, gegen den Computer oder über das Netzwerk.
Die Optionen von Qt selbst (-platform, -style ...) werden auch angenommen.</translation>
    </message>
    <message>
        <source>The option &apos;--settings&apos; needs a file name.</source>
        <translation>Die Option &apos;--settings&apos; braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>--host, --connect, --name and --port go with --bot.</source>
        <translation>--host, --connect, --name und --port gehören zu --bot.</translation>
    </message>
    <message>
        <source>--open-router goes with --bot --host.</source>
        <translation>--open-router gehört zu --bot --host.</translation>
    </message>
    <message>
        <source>--wait goes with --bot.</source>
        <translation>--wait gehört zu --bot.</translation>
    </message>
    <message>
        <source>Unknown bot &apos;%1&apos;: the bot is &apos;expert&apos;.</source>
        <translation>Unbekannter Bot &apos;%1&apos;: Der Bot heißt &apos;expert&apos;.</translation>
    </message>
    <message>
        <source>--open-router goes with --host.</source>
        <translation>--open-router gehört zu --host.</translation>
    </message>
    <message>
        <source>A bot needs either --host or --connect ADDRESS.</source>
        <translation>Ein Bot braucht entweder --host oder --connect ADRESSE.</translation>
    </message>
    <message>
        <source>The option &apos;--connect&apos; needs an address.</source>
        <translation>Die Option &apos;--connect&apos; braucht eine Adresse.</translation>
    </message>
    <message>
        <source>The option &apos;--name&apos; needs a name.</source>
        <translation>Die Option &apos;--name&apos; braucht einen Namen.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Der Port muss eine Zahl von 1 bis 65535 sein.</translation>
    </message>
    <message>
        <source>The wait must be a number of seconds from 1 to %1.</source>
        <translation>Die Wartezeit muss eine Zahl von Sekunden von 1 bis %1 sein.</translation>
    </message>
    <message>
        <source>orvane: %1 See orvane --help.</source>
        <translation>orvane: %1 Siehe orvane --help.</translation>
    </message>
    <message>
        <source>Usage: orvane [options]</source>
        <translation>Aufruf: orvane [Optionen]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Endpoint</name>
    <message>
        <source>Not an IPv4 address: %1</source>
        <translation>Keine IPv4-Adresse: %1</translation>
    </message>
    <message>
        <source>Not a computer name: %1</source>
        <translation>Kein Computername: %1</translation>
    </message>
    <message>
        <source>Type the host&apos;s address.</source>
        <translation>Geben Sie die Adresse des Eröffners ein.</translation>
    </message>
    <message>
        <source>Not an IPv6 address: %1</source>
        <translation>Keine IPv6-Adresse: %1</translation>
    </message>
    <message>
        <source>Put a colon and the port after ].</source>
        <translation>Setzen Sie nach ] einen Doppelpunkt und den Port.</translation>
    </message>
    <message>
        <source>Not an address: write IPv6 as [2001:db8::1]:7335.</source>
        <translation>Keine Adresse: Schreiben Sie IPv6 als [2001:db8::1]:7335.</translation>
    </message>
</context>
<context>
    <name>MatchKeeper</name>
    <message>
        <source>Another copy of Orvane is playing with these settings: this match will not be kept, nor counted in your statistics.</source>
        <translation>Eine andere Orvane-Kopie spielt mit diesen Einstellungen: Diese Partie wird weder gespeichert noch in Ihrer Statistik gezählt.</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>about %1 of the %2 tricks</source>
        <translation>etwa %1 der %2 Stiche</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>König</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>J</source>
        <comment>short for jack</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>Q</source>
        <comment>short for queen</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>K</source>
        <comment>short for king</comment>
        <translation>K</translation>
    </message>
    <message>
        <source>A</source>
        <comment>short for ace</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>red joker</source>
        <translation>roter Joker</translation>
    </message>
    <message>
        <source>Red joker</source>
        <translation>Roter Joker</translation>
    </message>
    <message>
        <source>black joker</source>
        <translation>schwarzer Joker</translation>
    </message>
    <message>
        <source>Black joker</source>
        <translation>Schwarzer Joker</translation>
    </message>
    <message>
        <source>card back</source>
        <translation>Kartenrückseite</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Kartenrückseite</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 its rank, %2 its suit (&quot;Queen of hearts&quot;, &quot;10 of spades&quot;).</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>no trumps</source>
        <translation>ohne Trumpf</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>club</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>contract</comment>
        <extracomment>A contract: %1 the tricks bid, %2 the trump (&quot;7 heart&quot;, &quot;6 no trumps&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>You can&apos;t !</source>
        <translation>Das geht nicht!</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Dealing cards...</source>
        <translation>Die Karten werden gegeben...</translation>
    </message>
    <message>
        <source>Wait while %1 bids.</source>
        <translation>Bitte warten, %1 bietet.</translation>
    </message>
    <message>
        <source>Wait while %1 discards.</source>
        <translation>Bitte warten, %1 drückt.</translation>
    </message>
    <message>
        <source>Choose 6 cards to discard.</source>
        <translation>Wählen Sie 6 Karten zum Drücken.</translation>
    </message>
    <message>
        <source>Choose 6 cards to discard</source>
        <translation>Wählen Sie 6 Karten zum Drücken</translation>
    </message>
    <message numerus="yes">
        <source>Choose %n cards to discard</source>
        <translation>
            <numerusform>Wählen Sie noch %n Karte zum Drücken</numerusform>
            <numerusform>Wählen Sie noch %n Karten zum Drücken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You won %n points.</source>
        <translation>
            <numerusform>Sie haben %n Punkt gewonnen.</numerusform>
            <numerusform>Sie haben %n Punkte gewonnen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>I won %n points.</source>
        <translation>
            <numerusform>Ich habe %n Punkt gewonnen.</numerusform>
            <numerusform>Ich habe %n Punkte gewonnen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 passes.</source>
        <translation>%1 passt.</translation>
    </message>
    <message>
        <source>%1 bids %2.</source>
        <translation>%1 bietet %2.</translation>
    </message>
    <message>
        <source>Hints are for games against the computer.</source>
        <translation>Tipps gibt es nur in Partien gegen den Computer.</translation>
    </message>
    <message>
        <source>Hint: pass</source>
        <translation>Tipp: passen</translation>
    </message>
    <message>
        <source>Hint: %1, %2; you must bid, and no contract is likely to make</source>
        <translation>Tipp: %1, %2; Sie müssen bieten, aber kein Kontrakt dürfte aufgehen</translation>
    </message>
    <message>
        <source>Hint: %1, %2</source>
        <translation>Tipp: %1, %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Hint: discard %1, %2</source>
        <translation>Tipp: drücken Sie %1, %2</translation>
    </message>
    <message>
        <source>%1 accepts your claim.</source>
        <translation>%1 überlässt Ihnen die restlichen Stiche.</translation>
    </message>
    <message>
        <source>%1 claims the rest.</source>
        <translation>%1 beansprucht die restlichen Stiche.</translation>
    </message>
    <message numerus="yes">
        <source>%1 refuses the claim: it can still take %n trick.</source>
        <translation>
            <numerusform>%1 lehnt ab: Er kann noch %n Stich machen.</numerusform>
            <numerusform>%1 lehnt ab: Er kann noch %n Stiche machen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 refuses the claim: it can still take %n tricks.</source>
        <translation>
            <numerusform>%1 lehnt ab: Er kann noch %n Stich machen.</numerusform>
            <numerusform>%1 lehnt ab: Er kann noch %n Stiche machen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>A name with the contract it holds, under it on the table.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Gepasst</translation>
    </message>
    <message>
        <source>Bid %1</source>
        <translation>Gebot: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n to make</source>
        <translation>
            <numerusform>%n Stich nötig</numerusform>
            <numerusform>%n Stiche nötig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to defeat</source>
        <translation>
            <numerusform>%n Stich zum Fall</numerusform>
            <numerusform>%n Stiche zum Fall</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last hand:
%1 %2,
%n trick,
%3 +%4</source>
        <extracomment>Each item on a line of its own, so that the narrow column breaks between items.</extracomment>
        <translation>
            <numerusform>Letztes Spiel:
%1 %2,
%n Stich,
%3 +%4</numerusform>
            <numerusform>Letztes Spiel:
%1 %2,
%n Stiche,
%3 +%4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last hand:
%1 %2,
%n tricks,
%3 +%4</source>
        <translation>
            <numerusform>Letztes Spiel:
%1 %2,
%n Stich,
%3 +%4</numerusform>
            <numerusform>Letztes Spiel:
%1 %2,
%n Stiche,
%3 +%4</numerusform>
        </translation>
    </message>
    <message>
        <source>Bravo ! You won !</source>
        <translation>Bravo! Sie haben gewonnen!</translation>
    </message>
    <message>
        <source>Yeah ! I won !</source>
        <translation>Juhu! Ich habe gewonnen!</translation>
    </message>
    <message>
        <source>Play another match ?</source>
        <translation>Noch eine Partie spielen?</translation>
    </message>
    <message>
        <source>Play another match with %1 ?</source>
        <translation>Noch eine Partie mit %1 spielen?</translation>
    </message>
    <message>
        <source>Leave the match with %1 ?</source>
        <translation>Die Partie mit %1 verlassen?</translation>
    </message>
    <message>
        <source>%1 left.</source>
        <translation>%1 hat die Partie verlassen.</translation>
    </message>
    <message>
        <source>Are you sure ?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>This option does not work perfectly. Some bugs can occur.

If you try to play a card and the message &apos;You can&apos;t !&apos; appears, disable this option.

Sorry.</source>
        <translation>Diese Option funktioniert nicht einwandfrei. Es können Fehler auftreten.

Wenn Sie eine Karte spielen wollen und die Meldung „Das geht nicht!“ erscheint, schalten Sie diese Option aus.

Entschuldigung.</translation>
    </message>
    <message>
        <source>Erreur%1 de transmission de données entre les 2 ordinateurs.</source>
        <translation>Fehler %1 bei der Datenübertragung zwischen den 2 Computern.</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>Schwerer Fehler</translation>
    </message>
    <message>
        <source>Play another match with the other player ?</source>
        <translation>Noch eine Partie mit dem anderen Spieler spielen?</translation>
    </message>
    <message>
        <source>Leave the match with the other player ?</source>
        <translation>Die Partie mit dem anderen Spieler verlassen?</translation>
    </message>
    <message>
        <source>the other player left.</source>
        <translation>Der andere Spieler hat die Partie verlassen.</translation>
    </message>
</context>
<context>
    <name>RecordsFile</name>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>es ist eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>es ist größer als %1</translation>
    </message>
</context>
<context>
    <name>RouterPort</name>
    <message>
        <source>Forward port %1 to this computer on your router by hand, or let your friend host.</source>
        <translation>Leiten Sie Port %1 im Router von Hand an diesen Computer weiter, oder lassen Sie Ihren Freund eröffnen.</translation>
    </message>
    <message>
        <source>Give your friend: </source>
        <translation>Geben Sie Ihrem Freund: </translation>
    </message>
    <message>
        <source>No router found: this computer has no default gateway. </source>
        <translation>Kein Router gefunden: Dieser Computer hat kein Standard-Gateway. </translation>
    </message>
    <message>
        <source>Cannot talk to your router (%1) from this computer. </source>
        <translation>Ihr Router (%1) ist von diesem Computer aus nicht erreichbar. </translation>
    </message>
    <message>
        <source>Asking your router (%1) to open port %2...</source>
        <translation>Ihr Router (%1) wird gebeten, Port %2 zu öffnen...</translation>
    </message>
    <message>
        <source>Your router (%1) did not answer in %2 s (PCP, NAT-PMP). </source>
        <translation>Ihr Router (%1) hat in %2 s nicht geantwortet (PCP, NAT-PMP). </translation>
    </message>
    <message>
        <source>Your router (%1) refused to open port %2: %3 (%4 result %5). </source>
        <translation>Ihr Router (%1) hat das Öffnen von Port %2 abgelehnt: %3 (%4-Ergebnis %5). </translation>
    </message>
    <message>
        <source>Your router (%1) answered with something Orvane cannot use (%2). </source>
        <translation>Ihr Router (%1) hat etwas geantwortet, das Orvane nicht verwenden kann (%2). </translation>
    </message>
    <message>
        <source>it does not speak this version of NAT-PMP</source>
        <translation>er spricht diese Version von NAT-PMP nicht</translation>
    </message>
    <message>
        <source>it does not speak this version of PCP</source>
        <translation>er spricht diese Version von PCP nicht</translation>
    </message>
    <message>
        <source>it does not let this computer open ports (or has that turned off)</source>
        <translation>er lässt diesen Computer keine Ports öffnen (oder das ist abgeschaltet)</translation>
    </message>
    <message>
        <source>it is not connected to the Internet just now</source>
        <translation>er ist gerade nicht mit dem Internet verbunden</translation>
    </message>
    <message>
        <source>it has no room for another mapping</source>
        <translation>er hat keinen Platz für eine weitere Weiterleitung</translation>
    </message>
    <message>
        <source>it does not offer port mappings</source>
        <translation>er bietet keine Portweiterleitungen an</translation>
    </message>
    <message>
        <source>an unknown refusal</source>
        <translation>eine unbekannte Ablehnung</translation>
    </message>
    <message>
        <source>it could not read the request</source>
        <translation>er konnte die Anfrage nicht lesen</translation>
    </message>
    <message>
        <source>it does not know an option of the request</source>
        <translation>er kennt eine Option der Anfrage nicht</translation>
    </message>
    <message>
        <source>it could not read an option of the request</source>
        <translation>er konnte eine Option der Anfrage nicht lesen</translation>
    </message>
    <message>
        <source>it does not map TCP ports</source>
        <translation>er leitet keine TCP-Ports weiter</translation>
    </message>
    <message>
        <source>this computer already holds all the mappings it may</source>
        <translation>dieser Computer hat schon alle Weiterleitungen, die ihm zustehen</translation>
    </message>
    <message>
        <source>it cannot give that port outside</source>
        <translation>er kann diesen Port nach außen nicht vergeben</translation>
    </message>
    <message>
        <source>it sees this computer under another address (there is another router between)</source>
        <translation>er sieht diesen Computer unter einer anderen Adresse (dazwischen liegt ein weiterer Router)</translation>
    </message>
    <message>
        <source>it allows no more peers</source>
        <translation>er lässt keine weiteren Gegenstellen zu</translation>
    </message>
    <message>
        <source> or </source>
        <comment>between two addresses</comment>
        <translation> oder </translation>
    </message>
    <message>
        <source> (your router had restarted; the port is open again)</source>
        <translation> (Ihr Router war neu gestartet; der Port ist wieder offen)</translation>
    </message>
    <message>
        <source>Your router opened the port, but its outside address %1 is itself private: your provider shares one address among its customers (a carrier&apos;s NAT), so nobody outside can reach it. Let your friend host, or ask your provider for a public address.</source>
        <translation>Ihr Router hat den Port geöffnet, aber seine äußere Adresse %1 ist selbst privat: Ihr Anbieter teilt eine Adresse unter mehreren Kunden auf (Carrier-Grade-NAT), daher kann ihn niemand von außen erreichen. Lassen Sie Ihren Freund eröffnen, oder bitten Sie Ihren Anbieter um eine öffentliche Adresse.</translation>
    </message>
</context>
<context>
    <name>SavedMatch</name>
    <message>
        <source>Your match cannot be kept: %1.</source>
        <translation>Ihre Partie kann nicht gesichert werden: %1.</translation>
    </message>
    <message>
        <source>Resume the match against %1 (%2 %3, %4 %5) ?</source>
        <translation>Die Partie gegen den Gegner %1 fortsetzen (%2 %3, %4 %5)?</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>The saved match in %1 cannot be used: %2. It could not be set aside, and was left as it is; a new match begins.</source>
        <translation>Die gesicherte Partie in %1 ist unbrauchbar: %2. Sie konnte nicht beiseitegelegt werden und blieb, wie sie ist; eine neue Partie beginnt.</translation>
    </message>
    <message>
        <source>The saved match in %1 cannot be used: %2. The file was kept as %3, and a new match begins.</source>
        <translation>Die gesicherte Partie in %1 ist unbrauchbar: %2. Die Datei wurde als %3 aufbewahrt, und eine neue Partie beginnt.</translation>
    </message>
    <message>
        <source>%1 has no &quot;%2&quot;</source>
        <translation>%1: „%2“ fehlt</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from %3 to %4</source>
        <translation>%1: „%2“ ist keine ganze Zahl von %3 bis %4</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a text</source>
        <translation>%1: „%2“ ist kein Text</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an object</source>
        <translation>%1: „%2“ ist kein Objekt</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither &quot;local&quot; nor &quot;opponent&quot;</source>
        <translation>%1: „%2“ ist weder &quot;local&quot; noch &quot;opponent&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a list of cards</source>
        <translation>%1: „%2“ ist keine Liste von Karten</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; holds something that is not a card</source>
        <translation>%1: „%2“ enthält etwas, das keine Karte ist</translation>
    </message>
    <message>
        <source>action %1 of the log</source>
        <translation>Aktion %1 des Protokolls</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 ist kein Objekt</translation>
    </message>
    <message>
        <source>%1: no such action &quot;%2&quot;</source>
        <translation>%1: eine Aktion „%2“ gibt es nicht</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>it is not JSON (%1 at byte %2)</source>
        <translation>sie ist kein JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>it is not a saved match</source>
        <translation>sie ist keine gesicherte Partie</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>die Datei</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program (format %1)</source>
        <translation>sie wurde von einer neueren Version des Programms geschrieben (Format %1)</translation>
    </message>
    <message>
        <source>the terms</source>
        <translation>die Bedingungen</translation>
    </message>
    <message>
        <source>the terms: the target is not a multiple of %1</source>
        <translation>die Bedingungen: die Zielpunktzahl ist kein Vielfaches von %1</translation>
    </message>
    <message>
        <source>the terms: no such bidding &quot;%1&quot;</source>
        <translation>die Bedingungen: eine Reizfolge „%1“ gibt es nicht</translation>
    </message>
    <message>
        <source>the names</source>
        <translation>die Namen</translation>
    </message>
    <message>
        <source>no such opponent &quot;%1&quot;</source>
        <translation>einen Gegner „%1“ gibt es nicht</translation>
    </message>
    <message>
        <source>the random source</source>
        <translation>die Zufallsquelle</translation>
    </message>
    <message>
        <source>the scores</source>
        <translation>die Punktestände</translation>
    </message>
    <message>
        <source>the log is not a list</source>
        <translation>das Protokoll ist keine Liste</translation>
    </message>
    <message>
        <source>action %1 of the log does not apply: %2</source>
        <translation>Aktion %1 des Protokolls ist nicht anwendbar: %2</translation>
    </message>
    <message>
        <source>the scores written are not those of the log</source>
        <translation>die eingetragenen Punktestände sind nicht die des Protokolls</translation>
    </message>
    <message>
        <source>the match in it is over</source>
        <translation>die Partie darin ist beendet</translation>
    </message>
    <message>
        <source>there is no place to keep the match</source>
        <translation>es gibt keinen Ort, um die Partie zu sichern</translation>
    </message>
    <message>
        <source>%1 could not be removed</source>
        <translation>%1 konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Your settings cannot be saved: the disk is full.</source>
        <translation>Ihre Einstellungen können nicht gespeichert werden: Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Your settings cannot be saved: %1.</source>
        <translation>Ihre Einstellungen können nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>The settings in %1 are far larger than settings ever are; the file was kept as %2, and the defaults are used.</source>
        <translation>Die Einstellungen in %1 sind weit größer, als Einstellungen je sind; die Datei wurde als %2 aufbewahrt, und die Standardwerte werden benutzt.</translation>
    </message>
    <message>
        <source>The settings in %1 could not all be read; the file was kept as %2, and what could still be read is used.</source>
        <translation>Die Einstellungen in %1 konnten nicht vollständig gelesen werden; die Datei wurde als %2 aufbewahrt, und was noch lesbar war, wird benutzt.</translation>
    </message>
    <message>
        <source>The settings in %1 cannot be read; the defaults are used and nothing will be remembered.</source>
        <translation>Die Einstellungen in %1 können nicht gelesen werden; die Standardwerte werden benutzt, und nichts wird gespeichert.</translation>
    </message>
    <message>
        <source>The settings in %1 cannot be read (%2); the defaults are used and nothing will be remembered.</source>
        <translation>Die Einstellungen in %1 können nicht gelesen werden (%2); die Standardwerte werden benutzt, und nichts wird gespeichert.</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>the folder %1 is read-only</source>
        <translation>der Ordner %1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>An unexpected error stopped the game.</source>
        <translation>Ein unerwarteter Fehler hat das Spiel beendet.</translation>
    </message>
    <message>
        <source>The other player passed after your pass: the match cannot go on.</source>
        <translation>Der andere Spieler hat nach Ihnen gepasst: Die Partie kann nicht weitergehen.</translation>
    </message>
    <message>
        <source>The other player&apos;s bid is not higher than yours: the match cannot go on.</source>
        <translation>Das Gebot des anderen Spielers ist nicht höher als Ihres: Die Partie kann nicht weitergehen.</translation>
    </message>
    <message>
        <source>The other player dealt the same card twice: the match cannot go on.</source>
        <translation>Der andere Spieler hat dieselbe Karte zweimal gegeben: Die Partie kann nicht weitergehen.</translation>
    </message>
    <message>
        <source>The other player sent a target score Orvane cannot play to: the match cannot go on.</source>
        <translation>Der andere Spieler hat eine Zielpunktzahl geschickt, mit der Orvane nicht spielen kann: Die Partie kann nicht weitergehen.</translation>
    </message>
    <message>
        <source>The other player changed the target score in the middle of the match: the match cannot go on.</source>
        <translation>Der andere Spieler hat die Zielpunktzahl mitten in der Partie geändert: Die Partie kann nicht weitergehen.</translation>
    </message>
    <message>
        <source>The other player sent something that is not a suit: the match cannot go on.</source>
        <translation>Der andere Spieler hat etwas geschickt, das keine Farbe ist: Die Partie kann nicht weitergehen.</translation>
    </message>
    <message>
        <source>The other player sent something that is not a bid: the match cannot go on.</source>
        <translation>Der andere Spieler hat etwas geschickt, das kein Gebot ist: Die Partie kann nicht weitergehen.</translation>
    </message>
    <message>
        <source>The other player sent something that is not a card: the match cannot go on.</source>
        <translation>Der andere Spieler hat etwas geschickt, das keine Karte ist: Die Partie kann nicht weitergehen.</translation>
    </message>
    <message>
        <source>The other player sent something that is not a scoring table: the match cannot go on.</source>
        <translation>Der andere Spieler hat etwas geschickt, das keine Punktetabelle ist: Die Partie kann nicht weitergehen.</translation>
    </message>
    <message>
        <source>The other player played a card it does not hold: the match cannot go on.</source>
        <translation>Der andere Spieler hat eine Karte gespielt, die er nicht hat: Die Partie kann nicht weitergehen.</translation>
    </message>
    <message>
        <source>The other player spoke out of turn: the match cannot go on.</source>
        <translation>Der andere Spieler war nicht an der Reihe: Die Partie kann nicht weitergehen.</translation>
    </message>
    <message>
        <source>password?</source>
        <translation>Passwort?</translation>
    </message>
</context>
<context>
    <name>orvane::AboutBox</name>
    <message>
        <source>About Orvane</source>
        <translation>Über Orvane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Orvane, a card game for two.
Remarks and bug reports are welcome.</source>
        <translation>Orvane, ein Kartenspiel für zwei.
Anmerkungen und Fehlerberichte willkommen.</translation>
    </message>
</context>
<context>
    <name>orvane::BidDialog</name>
    <message>
        <source>Orvane : Bid</source>
        <translation>Orvane: Gebot</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Gebot</translation>
    </message>
    <message>
        <source>I &amp;pass</source>
        <translation>Ich &amp;passe</translation>
    </message>
    <message>
        <source>I bid</source>
        <translation>Ich biete</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
</context>
<context>
    <name>orvane::CardPicture</name>
    <message>
        <source>Card back</source>
        <translation>Kartenrückseite</translation>
    </message>
</context>
<context>
    <name>orvane::ChooserPage</name>
    <message>
        <source>Choose a card back (page 1 of 2)</source>
        <translation>Wählen Sie eine Kartenrückseite (Seite 1 von 2)</translation>
    </message>
    <message>
        <source>Choose a card back (page 2 of 2)</source>
        <translation>Wählen Sie eine Kartenrückseite (Seite 2 von 2)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Card faces...</source>
        <translation>Kartenbilder...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Card back design %1</source>
        <translation>Rückseitenmotiv %1</translation>
    </message>
</context>
<context>
    <name>orvane::Connection</name>
    <message>
        <source>There is no connection to the other player.</source>
        <translation>Es besteht keine Verbindung zum anderen Spieler.</translation>
    </message>
    <message>
        <source>The connection to the other player was lost.</source>
        <translation>Die Verbindung zum anderen Spieler ist abgebrochen.</translation>
    </message>
</context>
<context>
    <name>orvane::FaceDeckDialog</name>
    <message>
        <source>Orvane : Card faces</source>
        <translation>Orvane: Kartenbilder</translation>
    </message>
    <message>
        <source>No card deck installed holds every card of Orvane.</source>
        <translation>Kein installiertes Kartenblatt enthält alle Karten von Orvane.</translation>
    </message>
    <message>
        <source>Choose the faces of the cards</source>
        <translation>Wählen Sie die Kartenbilder</translation>
    </message>
    <message>
        <source>jokers from %1</source>
        <translation>Joker aus %1</translation>
    </message>
</context>
<context>
    <name>orvane::HandFocus</name>
    <message>
        <source>, marked to discard</source>
        <translation>, zum Drücken markiert</translation>
    </message>
    <message>
        <source>, playable</source>
        <translation>, spielbar</translation>
    </message>
    <message>
        <source>, not playable</source>
        <translation>, nicht spielbar</translation>
    </message>
    <message>
        <source>, played by %1</source>
        <translation>, gespielt von %1</translation>
    </message>
    <message>
        <source>your opponent</source>
        <translation>Ihrem Gegner</translation>
    </message>
</context>
<context>
    <name>orvane::HelpWindow</name>
    <message>
        <source>Orvane : Help</source>
        <translation>Orvane: Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>qrc:/help.html</source>
        <comment>the help page in this language</comment>
        <translation>qrc:/help_de.html</translation>
    </message>
</context>
<context>
    <name>orvane::LastTrickOverlay</name>
    <message>
        <source>Last trick (hand %1, trick %2): taken by %3</source>
        <translation>Letzter Stich (Spiel %1, Stich %2): gewonnen von %3</translation>
    </message>
    <message>
        <source>No trick has been taken yet.</source>
        <translation>Es wurde noch kein Stich gemacht.</translation>
    </message>
</context>
<context>
    <name>orvane::NetworkDialog</name>
    <message>
        <source>Connection error !</source>
        <translation>Verbindungsfehler!</translation>
    </message>
    <message>
        <source>Connecté!</source>
        <translation>Verbunden!</translation>
    </message>
    <message>
        <source>Waiting for a connection...</source>
        <translation>Warte auf eine Verbindung...</translation>
    </message>
    <message>
        <source>Can&apos;t create a game !</source>
        <translation>Partie kann nicht eröffnet werden!</translation>
    </message>
    <message>
        <source>Orvane : Play in network</source>
        <translation>Orvane: Im Netzwerk spielen</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Connect to another computer</source>
        <translation>Einer Partie beitreten</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>Verbindungsstatus</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Partie eröffnen</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Eröffnen</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Port to host on</source>
        <translation>Port für die Partie</translation>
    </message>
    <message>
        <source>Hosting status</source>
        <translation>Status der Partie</translation>
    </message>
    <message>
        <source>Open the port on my &amp;router</source>
        <translation>Port im &amp;Router öffnen</translation>
    </message>
    <message>
        <source>Score table</source>
        <translation>Punktetabelle</translation>
    </message>
    <message>
        <source>Traditional table</source>
        <translation>Traditionelle Tabelle</translation>
    </message>
    <message>
        <source>Original table</source>
        <translation>Ursprüngliche Tabelle</translation>
    </message>
    <message>
        <source>Reversed table</source>
        <translation>Umgekehrte Tabelle</translation>
    </message>
    <message>
        <source>Points to reach:</source>
        <translation>Zielpunktzahl:</translation>
    </message>
    <message>
        <source>Points to reach</source>
        <translation>Zielpunktzahl</translation>
    </message>
    <message>
        <source>Change the points to reach</source>
        <translation>Zielpunktzahl ändern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>What the router said</source>
        <translation>Antwort des Routers</translation>
    </message>
    <message>
        <source>Give the other player one of these addresses:</source>
        <translation>Geben Sie dem anderen Spieler eine dieser Adressen:</translation>
    </message>
    <message>
        <source>Addresses of this computer</source>
        <translation>Adressen dieses Computers</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>orvane::OptionsDialog</name>
    <message>
        <source>Orvane : Play against the computer</source>
        <translation>Orvane: Gegen den Computer spielen</translation>
    </message>
    <message>
        <source>Players names</source>
        <translation>Namen der Spieler</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Opponent:</source>
        <translation>Gegner:</translation>
    </message>
    <message>
        <source>Opponent&apos;s name</source>
        <translation>Name des Gegners</translation>
    </message>
    <message>
        <source>Score table</source>
        <translation>Punktetabelle</translation>
    </message>
    <message>
        <source>Points to reach:</source>
        <translation>Zielpunktzahl:</translation>
    </message>
    <message>
        <source>Points to reach</source>
        <translation>Zielpunktzahl</translation>
    </message>
    <message>
        <source>Points to reach up or down</source>
        <translation>Zielpunktzahl erhöhen oder senken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Traditional table</source>
        <translation>Traditionelle Tabelle</translation>
    </message>
    <message>
        <source>Original table</source>
        <translation>Ursprüngliche Tabelle</translation>
    </message>
    <message>
        <source>Reversed table</source>
        <translation>Umgekehrte Tabelle</translation>
    </message>
</context>
<context>
    <name>orvane::ReviewWindow</name>
    <message>
        <source>Orvane : Review</source>
        <translation>Orvane: Spiel durchsehen</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>&lt; Previous trick</source>
        <translation>&lt; Vorheriger Stich</translation>
    </message>
    <message>
        <source>Previous trick</source>
        <translation>Vorheriger Stich</translation>
    </message>
    <message>
        <source>Next trick &gt;</source>
        <translation>Nächster Stich &gt;</translation>
    </message>
    <message>
        <source>Next trick</source>
        <translation>Nächster Stich</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Open records...</source>
        <translation>Protokolle ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Orvane : Open hand records</source>
        <translation>Orvane: Spielprotokolle öffnen</translation>
    </message>
    <message>
        <source>Hand records (*.txt);;All files (*)</source>
        <translation>Spielprotokolle (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 cannot be read as hand records: %2.</source>
        <translation>%1 kann nicht als Spielprotokoll gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Hand %1</source>
        <translation>Spiel %1</translation>
    </message>
    <message>
        <source>Match %1, hand %2</source>
        <translation>Partie %1, Spiel %2</translation>
    </message>
    <message>
        <source>the file holds no hand</source>
        <translation>die Datei enthält kein Spiel</translation>
    </message>
    <message>
        <source>No hand has been played to its end yet.</source>
        <translation>Noch kein Spiel wurde zu Ende gespielt.</translation>
    </message>
    <message>
        <source>Hand %1: %2 by %3. %4 took %5 tricks, %6 %7; %8 scored %9.</source>
        <translation>Spiel %1: %2 von %3. %4 machte %5 Stiche, %6 %7; %8 erhielt %9.</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>passen</translation>
    </message>
    <message>
        <source>Bids: %1.</source>
        <translation>Gebote: %1.</translation>
    </message>
    <message>
        <source>Cards of %1</source>
        <translation>Karten von %1</translation>
    </message>
    <message>
        <source>The trick</source>
        <translation>Der Stich</translation>
    </message>
    <message>
        <source>The kitty</source>
        <translation>Der Stock</translation>
    </message>
    <message>
        <source>The discards</source>
        <translation>Die gedrückten Karten</translation>
    </message>
    <message>
        <source>Kitty, taken by %1:</source>
        <translation>Stock, aufgenommen von %1:</translation>
    </message>
    <message>
        <source>Kitty, left by %1:</source>
        <translation>Stock, liegen gelassen von %1:</translation>
    </message>
    <message>
        <source>Kitty: not seen.</source>
        <translation>Stock: nicht gesehen.</translation>
    </message>
    <message>
        <source>Put away by %1:</source>
        <translation>Gedrückt von %1:</translation>
    </message>
    <message>
        <source>Put away by %1: not seen.</source>
        <translation>Gedrückt von %1: nicht gesehen.</translation>
    </message>
    <message>
        <source>Nothing was put away.</source>
        <translation>Es wurde nichts gedrückt.</translation>
    </message>
    <message>
        <source>What your ten cards and the kitty could have made is not known from what you saw.</source>
        <translation>Was Ihre zehn Karten mit dem Stock hätten machen können, lässt sich aus dem Gesehenen nicht sagen.</translation>
    </message>
    <message>
        <source>Right arrow: the next trick.</source>
        <translation>Pfeil nach rechts: der nächste Stich.</translation>
    </message>
    <message>
        <source> Right arrow: the next trick.</source>
        <translation> Pfeil nach rechts: der nächste Stich.</translation>
    </message>
    <message>
        <source>Before the first trick: You lead.</source>
        <translation>Vor dem ersten Stich: Sie spielen aus.</translation>
    </message>
    <message>
        <source>Before the first trick: %1 leads.</source>
        <translation>Vor dem ersten Stich: %1 spielt aus.</translation>
    </message>
    <message>
        <source>Trick 10: %1 claimed it.</source>
        <translation>Stich 10: %1 hat ihn beansprucht.</translation>
    </message>
    <message>
        <source>Tricks %1 to 10: %2 claimed the rest.</source>
        <translation>Stiche %1 bis 10: %2 hat den Rest beansprucht.</translation>
    </message>
    <message>
        <source>Trick %1 of 10: %2 led, %3 took it.</source>
        <translation>Stich %1 von 10: %2 spielte aus, %3 machte ihn.</translation>
    </message>
    <message>
        <source>Your ten cards and the kitty, with every card known, could have made (tricks as the holder): %1.</source>
        <translation>Ihre zehn Karten mit dem Stock hätten bei offenen Karten machen können (Stiche als Alleinspieler): %1.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>the %1</source>
        <comment>a card that is no number card, inside a sentence</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of cards</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 cost 1 trick</source>
        <translation>%1: 1 Stich verloren</translation>
    </message>
    <message>
        <source>%1 cost %2 tricks</source>
        <translation>%1: %2 Stiche verloren</translation>
    </message>
    <message numerus="yes">
        <source>%1 kept %n</source>
        <extracomment>%n: the tricks of the whole hand the card&apos;s side can still take with it.</extracomment>
        <translation>
            <numerusform>%1: %n Stich gewahrt</numerusform>
            <numerusform>%1: %n Stiche gewahrt</numerusform>
        </translation>
    </message>
    <message>
        <source>Trick %1: %2; %3.</source>
        <translation>Stich %1: %2; %3.</translation>
    </message>
    <message>
        <source>The claim of the last trick holds against any defence.</source>
        <translation>Der Anspruch auf den letzten Stich hält gegen jede Verteidigung.</translation>
    </message>
    <message>
        <source>The claim of the %1 tricks left holds against any defence.</source>
        <translation>Der Anspruch auf die %1 restlichen Stiche hält gegen jede Verteidigung.</translation>
    </message>
    <message>
        <source>The claim of the last trick does not hold: with best play by both the claimant takes %1 of them.</source>
        <translation>Der Anspruch auf den letzten Stich hält nicht: Bei bestem Spiel beider Seiten macht der Anspruchsteller %1 davon.</translation>
    </message>
    <message>
        <source>The claim of the %1 tricks left does not hold: with best play by both the claimant takes %2 of them.</source>
        <translation>Der Anspruch auf die %1 restlichen Stiche hält nicht: Bei bestem Spiel beider Seiten macht der Anspruchsteller %2 davon.</translation>
    </message>
    <message>
        <source>The discard kept 1 trick, as many as the best discard with every card known.</source>
        <translation>Das Drücken hielt 1 Stich, so viel wie das beste Drücken bei offenen Karten.</translation>
    </message>
    <message>
        <source>The discard kept %1 tricks, as many as the best discard with every card known.</source>
        <translation>Das Drücken hielt %1 Stiche, so viele wie das beste Drücken bei offenen Karten.</translation>
    </message>
    <message>
        <source>The discard cost 1 trick: keeping %1 instead of %2, the ten would have made %3; the ten kept made %4.</source>
        <translation>Das Drücken kostete 1 Stich: Mit %1 statt %2 hätten die zehn Karten %3 Stiche gemacht; die behaltenen zehn machten %4.</translation>
    </message>
    <message>
        <source>The discard cost %1 tricks: keeping %2 instead of %3, the ten would have made %4; the ten kept made %5.</source>
        <translation>Das Drücken kostete %1 Stiche: Mit %2 statt %3 hätten die zehn Karten %4 Stiche gemacht; die behaltenen zehn machten %5.</translation>
    </message>
    <message>
        <source>The hand</source>
        <translation>Das Spiel</translation>
    </message>
    <message>
        <source>The bids</source>
        <translation>Die Gebote</translation>
    </message>
    <message>
        <source>The opponent&apos;s cards</source>
        <translation>Die Karten des Gegners</translation>
    </message>
    <message>
        <source>What the trick&apos;s cards cost</source>
        <translation>Was die Karten des Stichs kosteten</translation>
    </message>
    <message>
        <source>Your cards</source>
        <translation>Ihre Karten</translation>
    </message>
    <message>
        <source>What your cards and the kitty could have made</source>
        <translation>Was Ihre Karten mit dem Stock hätten machen können</translation>
    </message>
</context>
<context>
    <name>orvane::ScoreSheetWindow</name>
    <message>
        <source>Orvane : Score sheet</source>
        <translation>Orvane: Spielliste</translation>
    </message>
    <message>
        <source>No hand has been scored in this match yet.</source>
        <translation>In dieser Partie wurde noch kein Spiel gewertet.</translation>
    </message>
    <message>
        <source>Score sheet</source>
        <translation>Spielliste</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Durchsehen</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>Kontrakt</translation>
    </message>
    <message>
        <source>Bid (%1)</source>
        <translation>Gebot (%1)</translation>
    </message>
    <message>
        <source>Tricks (%1)</source>
        <translation>Stiche (%1)</translation>
    </message>
    <message>
        <source>Scored</source>
        <translation>Gewertet</translation>
    </message>
    <message>
        <source>Total (%1)</source>
        <translation>Summe (%1)</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>passen</translation>
    </message>
</context>
<context>
    <name>orvane::StatisticsDialog</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 zu %2</translation>
    </message>
    <message>
        <source>Matches played</source>
        <translation>Gespielte Partien</translation>
    </message>
    <message>
        <source>Matches won</source>
        <translation>Gewonnene Partien</translation>
    </message>
    <message>
        <source>Hands played</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>Contracts held by you</source>
        <translation>Ihre Kontrakte</translation>
    </message>
    <message>
        <source>Contracts made by you</source>
        <translation>Von Ihnen erfüllte Kontrakte</translation>
    </message>
    <message>
        <source>Contracts held by the opponent</source>
        <translation>Kontrakte des Gegners</translation>
    </message>
    <message>
        <source>Contracts made by the opponent</source>
        <translation>Vom Gegner erfüllte Kontrakte</translation>
    </message>
    <message>
        <source>Your points per hand</source>
        <translation>Ihre Punkte pro Spiel</translation>
    </message>
    <message>
        <source>The opponent&apos;s points per hand</source>
        <translation>Punkte des Gegners pro Spiel</translation>
    </message>
    <message>
        <source>Best match (widest win)</source>
        <translation>Beste Partie (höchster Sieg)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>With undo</source>
        <translation>Mit Rücknahme</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset the statistics ?</source>
        <translation>Statistik zurücksetzen?</translation>
    </message>
</context>
<context>
    <name>orvane::TableView</name>
    <message>
        <source>Your cards</source>
        <translation>Ihre Karten</translation>
    </message>
    <message>
        <source>Opponent&apos;s cards</source>
        <translation>Karten des Gegners</translation>
    </message>
    <message>
        <source>Cards of the trick</source>
        <translation>Karten des Stichs</translation>
    </message>
    <message>
        <source>Computer&apos;s working values</source>
        <translation>Arbeitswerte des Computers</translation>
    </message>
    <message>
        <source>Cards marked for discard</source>
        <translation>Zum Drücken markierte Karten</translation>
    </message>
    <message>
        <source>Cards you may play</source>
        <translation>Spielbare Karten</translation>
    </message>
    <message>
        <source>Opponent&apos;s name and contract</source>
        <translation>Name und Kontrakt des Gegners</translation>
    </message>
    <message>
        <source>Opponent&apos;s turn</source>
        <translation>Der Gegner ist am Zug</translation>
    </message>
    <message>
        <source>Opponent&apos;s tricks</source>
        <translation>Stiche des Gegners</translation>
    </message>
    <message>
        <source>Opponent&apos;s score</source>
        <translation>Punkte des Gegners</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>Ihre Punkte</translation>
    </message>
    <message>
        <source>Your tricks</source>
        <translation>Ihre Stiche</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Sie sind am Zug</translation>
    </message>
    <message>
        <source>Your name and contract</source>
        <translation>Ihr Name und Kontrakt</translation>
    </message>
    <message>
        <source>Opponent&apos;s word in the bidding</source>
        <translation>Gebot des Gegners</translation>
    </message>
    <message>
        <source>Caption of the opponent&apos;s tricks</source>
        <translation>Beschriftung der Stiche des Gegners</translation>
    </message>
    <message>
        <source>Caption of the opponent&apos;s score</source>
        <translation>Beschriftung der Punkte des Gegners</translation>
    </message>
    <message>
        <source>Caption of your score</source>
        <translation>Beschriftung Ihrer Punkte</translation>
    </message>
    <message>
        <source>Caption of your tricks</source>
        <translation>Beschriftung Ihrer Stiche</translation>
    </message>
    <message>
        <source>Tricks you need to make or defeat the contract</source>
        <translation>Stiche, die Sie für oder gegen den Kontrakt brauchen</translation>
    </message>
    <message>
        <source>Your word in the bidding</source>
        <translation>Ihr Gebot</translation>
    </message>
    <message>
        <source>Result of the last hand</source>
        <translation>Ergebnis des letzten Spiels</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Stiche</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>Double-click opens the debug view</source>
        <translation>Doppelklick öffnet die Debug-Ansicht</translation>
    </message>
    <message>
        <source>Debug view</source>
        <translation>Debug-Ansicht</translation>
    </message>
    <message>
        <source>Mise</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Kitty</source>
        <translation>Stock</translation>
    </message>
</context>
<context>
    <name>orvane::TableWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Neue Partie</translation>
    </message>
    <message>
        <source>Play against the &amp;computer</source>
        <translation>Gegen den &amp;Computer spielen</translation>
    </message>
    <message>
        <source>Play in &amp;network over Internet</source>
        <translation>Im &amp;Netzwerk über das Internet spielen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Claim the rest</source>
        <translation>Restliche Stiche &amp;beanspruchen</translation>
    </message>
    <message>
        <source>&amp;Verify if the player follow the rules</source>
        <translation>Prüfen, ob der Spieler die Regeln &amp;befolgt</translation>
    </message>
    <message>
        <source>Cards &amp;decks</source>
        <translation>&amp;Kartenblätter</translation>
    </message>
    <message>
        <source>&amp;Score sheet</source>
        <translation>&amp;Spielliste</translation>
    </message>
    <message>
        <source>&amp;Last trick</source>
        <translation>&amp;Letzter Stich</translation>
    </message>
    <message>
        <source>&amp;Review last hand</source>
        <translation>Letztes Spiel &amp;durchsehen</translation>
    </message>
    <message>
        <source>Save &amp;hand records...</source>
        <translation>Spiel&amp;protokolle speichern...</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistik</translation>
    </message>
    <message>
        <source>Leave the &amp;match</source>
        <translation>Partie &amp;verlassen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <source>&amp;Opponent</source>
        <translation>&amp;Gegner</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassisch</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Experte</translation>
    </message>
    <message>
        <source>L&amp;anguage</source>
        <translation>Spr&amp;ache</translation>
    </message>
    <message>
        <source>The language changes at the next start of Orvane.</source>
        <translation>Die Sprache wechselt beim nächsten Start von Orvane.</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>Orvane : Save hand records</source>
        <translation>Orvane: Spielprotokolle speichern</translation>
    </message>
    <message>
        <source>Hand records (*.txt)</source>
        <translation>Spielprotokolle (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The hand records could not be saved in %1: %2.</source>
        <translation>Die Spielprotokolle konnten nicht in %1 gespeichert werden: %2.</translation>
    </message>
</context>
</TS>
