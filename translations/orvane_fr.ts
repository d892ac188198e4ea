<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Addresses</name>
    <message>
        <source>%1 (this machine only)</source>
        <translation>%1 (cet ordinateur seulement)</translation>
    </message>
    <message>
        <source>%1 (home only)</source>
        <translation>%1 (réseau local seulement)</translation>
    </message>
    <message>
        <source>%1 (public)</source>
        <translation>%1 (publique)</translation>
    </message>
</context>
<context>
    <name>BackPicture</name>
    <message>
        <source>It is not a picture file.</source>
        <translation>Ce n&apos;est pas un fichier image.</translation>
    </message>
    <message>
        <source>The picture is blank.</source>
        <translation>L&apos;image est vide.</translation>
    </message>
    <message>
        <source>The program is closing.</source>
        <translation>Le programme se ferme.</translation>
    </message>
    <message>
        <source>The file took too long to read.</source>
        <translation>La lecture du fichier a pris trop de temps.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The file is too large for a picture.</source>
        <translation>Le fichier est trop gros pour une image.</translation>
    </message>
    <message>
        <source>The file cannot be read as a picture.</source>
        <translation>Le fichier ne peut pas être lu comme une image.</translation>
    </message>
</context>
<context>
    <name>CardArt</name>
    <message>
        <source>The card deck %1 cannot be read.</source>
        <translation>Le jeu de cartes %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The card deck %1 has no picture for: %2.</source>
        <translation>Le jeu de cartes %1 n&apos;a pas d&apos;image pour : %2.</translation>
    </message>
    <message>
        <source>The card deck %1 chosen for the faces cannot be used any more; the default deck is used.</source>
        <translation>Le jeu de cartes %1 choisi pour les faces n&apos;est plus utilisable ; le jeu par défaut le remplace.</translation>
    </message>
    <message>
        <source>No card deck was found in %1.
Orvane draws its cards from the KDE card decks: install the package kdegames-card-data-kf5.</source>
        <translation>Aucun jeu de cartes n&apos;a été trouvé dans %1.
Orvane dessine ses cartes à partir des jeux de cartes de KDE : installez le paquet kdegames-card-data-kf5.</translation>
    </message>
    <message>
        <source>No card deck in %1 has all 46 cards of Orvane (4 to ace and both jokers).
%2
Install the package kdegames-card-data-kf5.</source>
        <translation>Aucun jeu de cartes dans %1 n&apos;a les 46 cartes d&apos;Orvane (du 4 à l&apos;as et les deux jokers).
%2
Installez le paquet kdegames-card-data-kf5.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and stop.</source>
        <translation>Afficher cette aide et s&apos;arrêter.</translation>
    </message>
    <message>
        <source>Show the version and stop.</source>
        <translation>Afficher la version et s&apos;arrêter.</translation>
    </message>
    <message>
        <source>Keep the settings in FILE instead of the usual place.</source>
        <translation>Garder les réglages dans FICHIER au lieu de l&apos;endroit habituel.</translation>
    </message>
    <message>
        <source>FILE</source>
        <comment>what an option takes</comment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>Play one network match with no window, as the KIND opponent (expert), with --host or --connect.</source>
        <translation>Jouer une partie en réseau sans fenêtre, comme adversaire de type GENRE (expert), avec --host ou --connect.</translation>
    </message>
    <message>
        <source>KIND</source>
        <comment>what an option takes</comment>
        <translation>GENRE</translation>
    </message>
    <message>
        <source>With --bot: host the match and wait for the other player.</source>
        <translation>Avec --bot : héberger la partie et attendre l&apos;autre joueur.</translation>
    </message>
    <message>
        <source>With --bot: connect to the player hosting at ADDRESS.</source>
        <translation>Avec --bot : se connecter au joueur qui héberge à l&apos;adresse ADRESSE.</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <comment>what an option takes</comment>
        <translation>ADRESSE</translation>
    </message>
    <message>
        <source>With --bot: the bot&apos;s name at the table (Expert).</source>
        <translation>Avec --bot : le nom du robot à la table (Expert).</translation>
    </message>
    <message>
        <source>NAME</source>
        <comment>what an option takes</comment>
        <translation>NOM</translation>
    </message>
    <message>
        <source>With --bot: the TCP port (7335).</source>
        <translation>Avec --bot : le port TCP (7335).</translation>
    </message>
    <message>
        <source>PORT</source>
        <comment>what an option takes</comment>
        <translation>PORT</translation>
    </message>
    <message>
        <source>With --bot --host: ask the home router to open the port (PCP, NAT-PMP) while the match is hosted.</source>
        <translation>Avec --bot --host : demander au routeur de la maison d&apos;ouvrir le port (PCP, NAT-PMP) tant que la partie est hébergée.</translation>
    </message>
    <message>
        <source>With --bot: give up when the other player says nothing for SECONDS, or no player joins in that time (600).</source>
        <translation>Avec --bot : abandonner quand l&apos;autre joueur ne dit rien pendant SECONDES, ou qu&apos;aucun joueur ne se connecte dans ce délai (600).</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <comment>what an option takes</comment>
        <translation>SECONDES</translation>
    </message>
    <message>
        <source>Orvane, a trick-taking card game for two, against the computer or over the network.
Qt&apos;s own options (-platform, -style ...) are accepted too.</source>
        <translation>Orvane, un jeu de cartes à plis pour deux, contre l&apos;ordinateur ou en réseau.
Les options propres à Qt (-platform, -style ...) sont acceptées aussi.</translation>
    </message>
    <message>
        <source>The option &apos;--settings&apos; needs a file name.</source>
        <translation>L&apos;option &apos;--settings&apos; demande un nom de fichier.</translation>
    </message>
    <message>
        <source>--host, --connect, --name and --port go with --bot.</source>
        <translation>--host, --connect, --name et --port s&apos;emploient avec --bot.</translation>
    </message>
    <message>
        <source>--open-router goes with --bot --host.</source>
        <translation>--open-router s&apos;emploie avec --bot --host.</translation>
    </message>
    <message>
        <source>--wait goes with --bot.</source>
        <translation>--wait s&apos;emploie avec --bot.</translation>
    </message>
    <message>
        <source>Unknown bot &apos;%1&apos;: the bot is &apos;expert&apos;.</source>
        <translation>Robot inconnu &apos;%1&apos; : le robot est &apos;expert&apos;.</translation>
    </message>
    <message>
        <source>--open-router goes with --host.</source>
        <translation>--open-router s&apos;emploie avec --host.</translation>
    </message>
    <message>
        <source>A bot needs either --host or --connect ADDRESS.</source>
        <translation>Un robot demande soit --host, soit --connect ADRESSE.</translation>
    </message>
    <message>
        <source>The option &apos;--connect&apos; needs an address.</source>
        <translation>L&apos;option &apos;--connect&apos; demande une adresse.</translation>
    </message>
    <message>
        <source>The option &apos;--name&apos; needs a name.</source>
        <translation>L&apos;option &apos;--name&apos; demande un nom.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Le port doit être un nombre de 1 à 65535.</translation>
    </message>
    <message>
        <source>The wait must be a number of seconds from 1 to %1.</source>
        <translation>L&apos;attente doit être un nombre de secondes de 1 à %1.</translation>
    </message>
    <message>
        <source>orvane: %1 See orvane --help.</source>
        <translation>orvane : %1 Voir orvane --help.</translation>
    </message>
    <message>
        <source>Usage: orvane [options]</source>
        <translation>Utilisation : orvane [options]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Endpoint</name>
    <message>
        <source>Not an IPv4 address: %1</source>
        <translation>Ce n&apos;est pas une adresse IPv4 : %1</translation>
    </message>
    <message>
        <source>Not a computer name: %1</source>
        <translation>Ce n&apos;est pas un nom d&apos;ordinateur : %1</translation>
    </message>
    <message>
        <source>Type the host&apos;s address.</source>
        <translation>Saisissez l&apos;adresse de l&apos;hôte.</translation>
    </message>
    <message>
        <source>Not an IPv6 address: %1</source>
        <translation>Ce n&apos;est pas une adresse IPv6 : %1</translation>
    </message>
    <message>
        <source>Put a colon and the port after ].</source>
        <translation>Mettez deux-points et le port après ].</translation>
    </message>
    <message>
        <source>Not an address: write IPv6 as [2001:db8::1]:7335.</source>
        <translation>Ce n&apos;est pas une adresse : écrivez une adresse IPv6 sous la forme [2001:db8::1]:7335.</translation>
    </message>
</context>
<context>
    <name>MatchKeeper</name>
    <message>
        <source>Another copy of Orvane is playing with these settings: this match will not be kept, nor counted in your statistics.</source>
        <translation>Une autre copie d&apos;Orvane joue avec ces réglages : cette partie ne sera ni gardée, ni comptée dans vos statistiques.</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>about %1 of the %2 tricks</source>
        <translation>environ %1 des %2 plis</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>valet</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>J</source>
        <comment>short for jack</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>Q</source>
        <comment>short for queen</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>K</source>
        <comment>short for king</comment>
        <translation>R</translation>
    </message>
    <message>
        <source>A</source>
        <comment>short for ace</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>red joker</source>
        <translation>joker rouge</translation>
    </message>
    <message>
        <source>Red joker</source>
        <translation>Joker rouge</translation>
    </message>
    <message>
        <source>black joker</source>
        <translation>joker noir</translation>
    </message>
    <message>
        <source>Black joker</source>
        <translation>Joker noir</translation>
    </message>
    <message>
        <source>card back</source>
        <translation>dos de carte</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Dos de carte</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 its rank, %2 its suit (&quot;Queen of hearts&quot;, &quot;10 of spades&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>no trumps</source>
        <translation>sans atout</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>cœurs</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>carreaux</translation>
    </message>
    <message>
        <source>club</source>
        <translation>trèfles</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>piques</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>contract</comment>
        <extracomment>A contract: %1 the tricks bid, %2 the trump (&quot;7 heart&quot;, &quot;6 no trumps&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>You can&apos;t !</source>
        <translation>Vous ne pouvez pas !</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Patientez...</translation>
    </message>
    <message>
        <source>Dealing cards...</source>
        <translation>Distribution des cartes...</translation>
    </message>
    <message>
        <source>Wait while %1 bids.</source>
        <translation>Patientez, %1 fait son enchère.</translation>
    </message>
    <message>
        <source>Wait while %1 discards.</source>
        <translation>Patientez, %1 écarte.</translation>
    </message>
    <message>
        <source>Choose 6 cards to discard.</source>
        <translation>Choisissez 6 cartes à écarter.</translation>
    </message>
    <message>
        <source>Choose 6 cards to discard</source>
        <translation>Choisissez 6 cartes à écarter</translation>
    </message>
    <message numerus="yes">
        <source>Choose %n cards to discard</source>
        <translation>
            <numerusform>Choisissez encore %n carte à écarter</numerusform>
            <numerusform>Choisissez encore %n cartes à écarter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You won %n points.</source>
        <translation>
            <numerusform>Vous avez gagné %n point.</numerusform>
            <numerusform>Vous avez gagné %n points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>I won %n points.</source>
        <translation>
            <numerusform>J&apos;ai gagné %n point.</numerusform>
            <numerusform>J&apos;ai gagné %n points.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 passes.</source>
        <translation>%1 passe.</translation>
    </message>
    <message>
        <source>%1 bids %2.</source>
        <translation>%1 annonce %2.</translation>
    </message>
    <message>
        <source>Hints are for games against the computer.</source>
        <translation>Les conseils sont réservés aux parties contre l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Hint: pass</source>
        <translation>Conseil : passe</translation>
    </message>
    <message>
        <source>Hint: %1, %2; you must bid, and no contract is likely to make</source>
        <translation>Conseil : %1, %2 ; vous devez annoncer, et aucun contrat n&apos;a de chance de réussir</translation>
    </message>
    <message>
        <source>Hint: %1, %2</source>
        <translation>Conseil : %1, %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Hint: discard %1, %2</source>
        <translation>Conseil : écartez %1, %2</translation>
    </message>
    <message>
        <source>%1 accepts your claim.</source>
        <translation>%1 vous laisse les plis restants.</translation>
    </message>
    <message>
        <source>%1 claims the rest.</source>
        <translation>%1 revendique les plis restants.</translation>
    </message>
    <message numerus="yes">
        <source>%1 refuses the claim: it can still take %n trick.</source>
        <translation>
            <numerusform>%1 refuse : il peut encore faire %n pli.</numerusform>
            <numerusform>%1 refuse : il peut encore faire %n plis.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 refuses the claim: it can still take %n tricks.</source>
        <translation>
            <numerusform>%1 refuse : il peut encore faire %n pli.</numerusform>
            <numerusform>%1 refuse : il peut encore faire %n plis.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>A name with the contract it holds, under it on the table.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Passe</translation>
    </message>
    <message>
        <source>Bid %1</source>
        <translation>Enchère : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n to make</source>
        <translation>
            <numerusform>%n pli à faire</numerusform>
            <numerusform>%n plis à faire</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to defeat</source>
        <translation>
            <numerusform>%n pli pour la chute</numerusform>
            <numerusform>%n plis pour la chute</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last hand:
%1 %2,
%n trick,
%3 +%4</source>
        <extracomment>Each item on a line of its own, so that the narrow column breaks between items.</extracomment>
        <translation>
            <numerusform>Dernière donne&#xa0;:
%1 %2,
%n pli,
%3 +%4</numerusform>
            <numerusform>Dernière donne&#xa0;:
%1 %2,
%n plis,
%3 +%4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last hand:
%1 %2,
%n tricks,
%3 +%4</source>
        <translation>
            <numerusform>Dernière donne&#xa0;:
%1 %2,
%n pli,
%3 +%4</numerusform>
            <numerusform>Dernière donne&#xa0;:
%1 %2,
%n plis,
%3 +%4</numerusform>
        </translation>
    </message>
    <message>
        <source>Bravo ! You won !</source>
        <translation>Bravo ! Vous avez gagné !</translation>
    </message>
    <message>
        <source>Yeah ! I won !</source>
        <translation>Youpi ! J&apos;ai gagné !</translation>
    </message>
    <message>
        <source>Play another match ?</source>
        <translation>Jouer une autre partie ?</translation>
    </message>
    <message>
        <source>Play another match with %1 ?</source>
        <translation>Jouer une autre partie avec %1 ?</translation>
    </message>
    <message>
        <source>Leave the match with %1 ?</source>
        <translation>Quitter la partie avec %1 ?</translation>
    </message>
    <message>
        <source>%1 left.</source>
        <translation>%1 a quitté la partie.</translation>
    </message>
    <message>
        <source>Are you sure ?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>This option does not work perfectly. Some bugs can occur.

If you try to play a card and the message &apos;You can&apos;t !&apos; appears, disable this option.

Sorry.</source>
        <translation>Cette option ne fonctionne pas parfaitement. Des bogues peuvent survenir.

Si vous essayez de jouer une carte et que le message « Vous ne pouvez pas ! » apparaît, désactivez cette option.

Désolé.</translation>
    </message>
    <message>
        <source>Erreur%1 de transmission de données entre les 2 ordinateurs.</source>
        <translation>Erreur%1 de transmission de données entre les 2 ordinateurs.</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>Erreur fatale</translation>
    </message>
    <message>
        <source>Play another match with the other player ?</source>
        <translation>Jouer une autre partie avec l&apos;autre joueur ?</translation>
    </message>
    <message>
        <source>Leave the match with the other player ?</source>
        <translation>Quitter la partie avec l&apos;autre joueur ?</translation>
    </message>
    <message>
        <source>the other player left.</source>
        <translation>L&apos;autre joueur a quitté la partie.</translation>
    </message>
</context>
<context>
    <name>RecordsFile</name>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>c&apos;est un tube nommé, pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c&apos;est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c&apos;est une socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>il dépasse %1</translation>
    </message>
</context>
<context>
    <name>RouterPort</name>
    <message>
        <source>Forward port %1 to this computer on your router by hand, or let your friend host.</source>
        <translation>Redirigez à la main le port %1 vers cet ordinateur sur votre routeur, ou laissez votre ami héberger.</translation>
    </message>
    <message>
        <source>Give your friend: </source>
        <translation>Donnez à votre ami : </translation>
    </message>
    <message>
        <source>No router found: this computer has no default gateway. </source>
        <translation>Aucun routeur trouvé : cet ordinateur n&apos;a pas de passerelle par défaut. </translation>
    </message>
    <message>
        <source>Cannot talk to your router (%1) from this computer. </source>
        <translation>Impossible de joindre votre routeur (%1) depuis cet ordinateur. </translation>
    </message>
    <message>
        <source>Asking your router (%1) to open port %2...</source>
        <translation>Demande d&apos;ouverture du port %2 à votre routeur (%1)...</translation>
    </message>
    <message>
        <source>Your router (%1) did not answer in %2 s (PCP, NAT-PMP). </source>
        <translation>Votre routeur (%1) n&apos;a pas répondu en %2 s (PCP, NAT-PMP). </translation>
    </message>
    <message>
        <source>Your router (%1) refused to open port %2: %3 (%4 result %5). </source>
        <translation>Votre routeur (%1) a refusé d&apos;ouvrir le port %2 : %3 (%4, résultat %5). </translation>
    </message>
    <message>
        <source>Your router (%1) answered with something Orvane cannot use (%2). </source>
        <translation>Votre routeur (%1) a répondu quelque chose qu&apos;Orvane ne peut pas utiliser (%2). </translation>
    </message>
    <message>
        <source>it does not speak this version of NAT-PMP</source>
        <translation>il ne parle pas cette version de NAT-PMP</translation>
    </message>
    <message>
        <source>it does not speak this version of PCP</source>
        <translation>il ne parle pas cette version de PCP</translation>
    </message>
    <message>
        <source>it does not let this computer open ports (or has that turned off)</source>
        <translation>il ne laisse pas cet ordinateur ouvrir de ports (ou cette fonction est désactivée)</translation>
    </message>
    <message>
        <source>it is not connected to the Internet just now</source>
        <translation>il n&apos;est pas connecté à Internet en ce moment</translation>
    </message>
    <message>
        <source>it has no room for another mapping</source>
        <translation>il n&apos;a plus de place pour une autre redirection</translation>
    </message>
    <message>
        <source>it does not offer port mappings</source>
        <translation>il ne propose pas de redirection de ports</translation>
    </message>
    <message>
        <source>an unknown refusal</source>
        <translation>un refus inconnu</translation>
    </message>
    <message>
        <source>it could not read the request</source>
        <translation>il n&apos;a pas pu lire la demande</translation>
    </message>
    <message>
        <source>it does not know an option of the request</source>
        <translation>il ne connaît pas une option de la demande</translation>
    </message>
    <message>
        <source>it could not read an option of the request</source>
        <translation>il n&apos;a pas pu lire une option de la demande</translation>
    </message>
    <message>
        <source>it does not map TCP ports</source>
        <translation>il ne redirige pas les ports TCP</translation>
    </message>
    <message>
        <source>this computer already holds all the mappings it may</source>
        <translation>cet ordinateur a déjà toutes les redirections permises</translation>
    </message>
    <message>
        <source>it cannot give that port outside</source>
        <translation>il ne peut pas ouvrir ce port vers l&apos;extérieur</translation>
    </message>
    <message>
        <source>it sees this computer under another address (there is another router between)</source>
        <translation>il voit cet ordinateur sous une autre adresse (un autre routeur se trouve entre les deux)</translation>
    </message>
    <message>
        <source>it allows no more peers</source>
        <translation>il n&apos;accepte plus d&apos;autres correspondants</translation>
    </message>
    <message>
        <source> or </source>
        <comment>between two addresses</comment>
        <translation> ou </translation>
    </message>
    <message>
        <source> (your router had restarted; the port is open again)</source>
        <translation> (votre routeur avait redémarré ; le port est de nouveau ouvert)</translation>
    </message>
    <message>
        <source>Your router opened the port, but its outside address %1 is itself private: your provider shares one address among its customers (a carrier&apos;s NAT), so nobody outside can reach it. Let your friend host, or ask your provider for a public address.</source>
        <translation>Votre routeur a ouvert le port, mais son adresse extérieure %1 est elle-même privée : votre fournisseur d&apos;accès partage une seule adresse entre plusieurs clients (un NAT d&apos;opérateur), si bien que personne ne peut le joindre de l&apos;extérieur. Laissez votre ami héberger, ou demandez une adresse publique à votre fournisseur.</translation>
    </message>
</context>
<context>
    <name>SavedMatch</name>
    <message>
        <source>Your match cannot be kept: %1.</source>
        <translation>Votre partie ne peut pas être gardée : %1.</translation>
    </message>
    <message>
        <source>Resume the match against %1 (%2 %3, %4 %5) ?</source>
        <translation>Reprendre la partie contre l&apos;adversaire %1 (%2 %3, %4 %5) ?</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>The saved match in %1 cannot be used: %2. It could not be set aside, and was left as it is; a new match begins.</source>
        <translation>La partie gardée dans %1 est inutilisable : %2. Elle n&apos;a pas pu être mise de côté et a été laissée telle quelle ; une nouvelle partie commence.</translation>
    </message>
    <message>
        <source>The saved match in %1 cannot be used: %2. The file was kept as %3, and a new match begins.</source>
        <translation>La partie gardée dans %1 est inutilisable : %2. Le fichier a été conservé sous le nom %3, et une nouvelle partie commence.</translation>
    </message>
    <message>
        <source>%1 has no &quot;%2&quot;</source>
        <translation>%1 : « %2 » manque</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from %3 to %4</source>
        <translation>%1 : « %2 » n&apos;est pas un nombre entier de %3 à %4</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a text</source>
        <translation>%1 : « %2 » n&apos;est pas un texte</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an object</source>
        <translation>%1 : « %2 » n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither &quot;local&quot; nor &quot;opponent&quot;</source>
        <translation>%1 : « %2 » n&apos;est ni &quot;local&quot; ni &quot;opponent&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a list of cards</source>
        <translation>%1 : « %2 » n&apos;est pas une liste de cartes</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; holds something that is not a card</source>
        <translation>%1 : « %2 » contient autre chose qu&apos;une carte</translation>
    </message>
    <message>
        <source>action %1 of the log</source>
        <translation>l&apos;action %1 du journal</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>%1: no such action &quot;%2&quot;</source>
        <translation>%1 : l&apos;action « %2 » n&apos;existe pas</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>it is not JSON (%1 at byte %2)</source>
        <translation>ce n&apos;est pas du JSON (%1 à l&apos;octet %2)</translation>
    </message>
    <message>
        <source>it is not a saved match</source>
        <translation>ce n&apos;est pas une partie gardée</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>le fichier</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program (format %1)</source>
        <translation>il a été écrit par une version plus récente du programme (format %1)</translation>
    </message>
    <message>
        <source>the terms</source>
        <translation>les conditions</translation>
    </message>
    <message>
        <source>the terms: the target is not a multiple of %1</source>
        <translation>les conditions : le but n&apos;est pas un multiple de %1</translation>
    </message>
    <message>
        <source>the terms: no such bidding &quot;%1&quot;</source>
        <translation>les conditions : les enchères « %1 » n&apos;existent pas</translation>
    </message>
    <message>
        <source>the names</source>
        <translation>les noms</translation>
    </message>
    <message>
        <source>no such opponent &quot;%1&quot;</source>
        <translation>l&apos;adversaire « %1 » n&apos;existe pas</translation>
    </message>
    <message>
        <source>the random source</source>
        <translation>la source du hasard</translation>
    </message>
    <message>
        <source>the scores</source>
        <translation>les scores</translation>
    </message>
    <message>
        <source>the log is not a list</source>
        <translation>le journal n&apos;est pas une liste</translation>
    </message>
    <message>
        <source>action %1 of the log does not apply: %2</source>
        <translation>l&apos;action %1 du journal ne s&apos;applique pas : %2</translation>
    </message>
    <message>
        <source>the scores written are not those of the log</source>
        <translation>les scores écrits ne sont pas ceux du journal</translation>
    </message>
    <message>
        <source>the match in it is over</source>
        <translation>la partie qu&apos;il contient est terminée</translation>
    </message>
    <message>
        <source>there is no place to keep the match</source>
        <translation>il n&apos;y a aucun endroit où garder la partie</translation>
    </message>
    <message>
        <source>%1 could not be removed</source>
        <translation>%1 n&apos;a pas pu être supprimé</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>le dossier %1 n&apos;a pas pu être créé</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Your settings cannot be saved: the disk is full.</source>
        <translation>Vos réglages ne peuvent pas être enregistrés : le disque est plein.</translation>
    </message>
    <message>
        <source>Your settings cannot be saved: %1.</source>
        <translation>Vos réglages ne peuvent pas être enregistrés : %1.</translation>
    </message>
    <message>
        <source>The settings in %1 are far larger than settings ever are; the file was kept as %2, and the defaults are used.</source>
        <translation>Les réglages dans %1 sont bien plus gros que ne le sont jamais des réglages ; le fichier a été conservé sous le nom %2, et les valeurs par défaut sont utilisées.</translation>
    </message>
    <message>
        <source>The settings in %1 could not all be read; the file was kept as %2, and what could still be read is used.</source>
        <translation>Les réglages dans %1 n&apos;ont pas pu être lus en entier ; le fichier a été conservé sous le nom %2, et ce qui a pu être lu est utilisé.</translation>
    </message>
    <message>
        <source>The settings in %1 cannot be read; the defaults are used and nothing will be remembered.</source>
        <translation>Les réglages dans %1 ne peuvent pas être lus ; les valeurs par défaut sont utilisées et rien ne sera retenu.</translation>
    </message>
    <message>
        <source>The settings in %1 cannot be read (%2); the defaults are used and nothing will be remembered.</source>
        <translation>Les réglages dans %1 ne peuvent pas être lus (%2) ; les valeurs par défaut sont utilisées et rien ne sera retenu.</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 ne peut pas être écrit</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 est en lecture seule</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>the folder %1 is read-only</source>
        <translation>le dossier %1 est en lecture seule</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>An unexpected error stopped the game.</source>
        <translation>Une erreur inattendue a arrêté la partie.</translation>
    </message>
    <message>
        <source>The other player passed after your pass: the match cannot go on.</source>
        <translation>L&apos;autre joueur a passé après votre passe : la partie ne peut pas continuer.</translation>
    </message>
    <message>
        <source>The other player&apos;s bid is not higher than yours: the match cannot go on.</source>
        <translation>L&apos;enchère de l&apos;autre joueur n&apos;est pas plus haute que la vôtre : la partie ne peut pas continuer.</translation>
    </message>
    <message>
        <source>The other player dealt the same card twice: the match cannot go on.</source>
        <translation>L&apos;autre joueur a distribué deux fois la même carte : la partie ne peut pas continuer.</translation>
    </message>
    <message>
        <source>The other player sent a target score Orvane cannot play to: the match cannot go on.</source>
        <translation>L&apos;autre joueur a envoyé un score à atteindre qu&apos;Orvane ne peut pas jouer : la partie ne peut pas continuer.</translation>
    </message>
    <message>
        <source>The other player changed the target score in the middle of the match: the match cannot go on.</source>
        <translation>L&apos;autre joueur a changé le score à atteindre en pleine partie : la partie ne peut pas continuer.</translation>
    </message>
    <message>
        <source>The other player sent something that is not a suit: the match cannot go on.</source>
        <translation>L&apos;autre joueur a envoyé autre chose qu&apos;une couleur : la partie ne peut pas continuer.</translation>
    </message>
    <message>
        <source>The other player sent something that is not a bid: the match cannot go on.</source>
        <translation>L&apos;autre joueur a envoyé autre chose qu&apos;une enchère : la partie ne peut pas continuer.</translation>
    </message>
    <message>
        <source>The other player sent something that is not a card: the match cannot go on.</source>
        <translation>L&apos;autre joueur a envoyé autre chose qu&apos;une carte : la partie ne peut pas continuer.</translation>
    </message>
    <message>
        <source>The other player sent something that is not a scoring table: the match cannot go on.</source>
        <translation>L&apos;autre joueur a envoyé autre chose qu&apos;un barème : la partie ne peut pas continuer.</translation>
    </message>
    <message>
        <source>The other player played a card it does not hold: the match cannot go on.</source>
        <translation>L&apos;autre joueur a joué une carte qu&apos;il n&apos;a pas : la partie ne peut pas continuer.</translation>
    </message>
    <message>
        <source>The other player spoke out of turn: the match cannot go on.</source>
        <translation>L&apos;autre joueur a parlé hors de son tour : la partie ne peut pas continuer.</translation>
    </message>
    <message>
        <source>password?</source>
        <translation>mot de passe ?</translation>
    </message>
</context>
<context>
    <name>orvane::AboutBox</name>
    <message>
        <source>About Orvane</source>
        <translation>À propos d&apos;Orvane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Orvane, a card game for two.
Remarks and bug reports are welcome.</source>
        <translation>Orvane, un jeu de cartes à deux.
Remarques et rapports de bogues bienvenus.</translation>
    </message>
</context>
<context>
    <name>orvane::BidDialog</name>
    <message>
        <source>Orvane : Bid</source>
        <translation>Orvane : Enchère</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Enchère</translation>
    </message>
    <message>
        <source>I &amp;pass</source>
        <translation>Je &amp;passe</translation>
    </message>
    <message>
        <source>I bid</source>
        <translation>J&apos;annonce</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Conseil</translation>
    </message>
</context>
<context>
    <name>orvane::CardPicture</name>
    <message>
        <source>Card back</source>
        <translation>Dos de carte</translation>
    </message>
</context>
<context>
    <name>orvane::ChooserPage</name>
    <message>
        <source>Choose a card back (page 1 of 2)</source>
        <translation>Choisissez un dos de carte (page 1 sur 2)</translation>
    </message>
    <message>
        <source>Choose a card back (page 2 of 2)</source>
        <translation>Choisissez un dos de carte (page 2 sur 2)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Card faces...</source>
        <translation>Faces des cartes...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Image bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Card back design %1</source>
        <translation>Motif de dos de carte %1</translation>
    </message>
</context>
<context>
    <name>orvane::Connection</name>
    <message>
        <source>There is no connection to the other player.</source>
        <translation>Il n&apos;y a pas de connexion avec l&apos;autre joueur.</translation>
    </message>
    <message>
        <source>The connection to the other player was lost.</source>
        <translation>La connexion avec l&apos;autre joueur a été perdue.</translation>
    </message>
</context>
<context>
    <name>orvane::FaceDeckDialog</name>
    <message>
        <source>Orvane : Card faces</source>
        <translation>Orvane : Faces des cartes</translation>
    </message>
    <message>
        <source>No card deck installed holds every card of Orvane.</source>
        <translation>Aucun jeu de cartes installé ne contient toutes les cartes d&apos;Orvane.</translation>
    </message>
    <message>
        <source>Choose the faces of the cards</source>
        <translation>Choisissez les faces des cartes</translation>
    </message>
    <message>
        <source>jokers from %1</source>
        <translation>jokers de %1</translation>
    </message>
</context>
<context>
    <name>orvane::HandFocus</name>
    <message>
        <source>, marked to discard</source>
        <translation>, marquée pour l&apos;écart</translation>
    </message>
    <message>
        <source>, playable</source>
        <translation>, jouable</translation>
    </message>
    <message>
        <source>, not playable</source>
        <translation>, non jouable</translation>
    </message>
    <message>
        <source>, played by %1</source>
        <translation>, jouée par %1</translation>
    </message>
    <message>
        <source>your opponent</source>
        <translation>votre adversaire</translation>
    </message>
</context>
<context>
    <name>orvane::HelpWindow</name>
    <message>
        <source>Orvane : Help</source>
        <translation>Orvane : Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>qrc:/help.html</source>
        <comment>the help page in this language</comment>
        <translation>qrc:/help_fr.html</translation>
    </message>
</context>
<context>
    <name>orvane::LastTrickOverlay</name>
    <message>
        <source>Last trick (hand %1, trick %2): taken by %3</source>
        <translation>Dernier pli (donne %1, pli %2) : remporté par %3</translation>
    </message>
    <message>
        <source>No trick has been taken yet.</source>
        <translation>Aucun pli n&apos;a encore été remporté.</translation>
    </message>
</context>
<context>
    <name>orvane::NetworkDialog</name>
    <message>
        <source>Connection error !</source>
        <translation>Erreur de connexion !</translation>
    </message>
    <message>
        <source>Connecté!</source>
        <translation>Connecté !</translation>
    </message>
    <message>
        <source>Waiting for a connection...</source>
        <translation>En attente d&apos;une connexion...</translation>
    </message>
    <message>
        <source>Can&apos;t create a game !</source>
        <translation>Impossible de créer une partie !</translation>
    </message>
    <message>
        <source>Orvane : Play in network</source>
        <translation>Orvane : Jouer en réseau</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Connect to another computer</source>
        <translation>Se connecter à un autre ordinateur</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>Se &amp;connecter</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>État de la connexion</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Héberger une partie</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Héberger</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Port to host on</source>
        <translation>Port d&apos;écoute</translation>
    </message>
    <message>
        <source>Hosting status</source>
        <translation>État de l&apos;hébergement</translation>
    </message>
    <message>
        <source>Open the port on my &amp;router</source>
        <translation>Ouvrir le port du &amp;routeur</translation>
    </message>
    <message>
        <source>Score table</source>
        <translation>Barème</translation>
    </message>
    <message>
        <source>Traditional table</source>
        <translation>Barème traditionnel</translation>
    </message>
    <message>
        <source>Original table</source>
        <translation>Barème d&apos;origine</translation>
    </message>
    <message>
        <source>Reversed table</source>
        <translation>Barème inversé</translation>
    </message>
    <message>
        <source>Points to reach:</source>
        <translation>Points à atteindre :</translation>
    </message>
    <message>
        <source>Points to reach</source>
        <translation>Points à atteindre</translation>
    </message>
    <message>
        <source>Change the points to reach</source>
        <translation>Changer les points à atteindre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>What the router said</source>
        <translation>Réponse du routeur</translation>
    </message>
    <message>
        <source>Give the other player one of these addresses:</source>
        <translation>Donnez à l&apos;autre joueur l&apos;une de ces adresses :</translation>
    </message>
    <message>
        <source>Addresses of this computer</source>
        <translation>Adresses de cet ordinateur</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>orvane::OptionsDialog</name>
    <message>
        <source>Orvane : Play against the computer</source>
        <translation>Orvane : Jouer contre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Players names</source>
        <translation>Noms des joueurs</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Votre nom :</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Opponent:</source>
        <translation>Adversaire :</translation>
    </message>
    <message>
        <source>Opponent&apos;s name</source>
        <translation>Nom de l&apos;adversaire</translation>
    </message>
    <message>
        <source>Score table</source>
        <translation>Barème</translation>
    </message>
    <message>
        <source>Points to reach:</source>
        <translation>Points à atteindre :</translation>
    </message>
    <message>
        <source>Points to reach</source>
        <translation>Points à atteindre</translation>
    </message>
    <message>
        <source>Points to reach up or down</source>
        <translation>Points à atteindre, plus ou moins</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Traditional table</source>
        <translation>Barème traditionnel</translation>
    </message>
    <message>
        <source>Original table</source>
        <translation>Barème d&apos;origine</translation>
    </message>
    <message>
        <source>Reversed table</source>
        <translation>Barème inversé</translation>
    </message>
</context>
<context>
    <name>orvane::ReviewWindow</name>
    <message>
        <source>Trick 10: %1 claimed it.</source>
        <translation>Pli 10 : %1 l&apos;a revendiqué.</translation>
    </message>
    <message>
        <source>Tricks %1 to 10: %2 claimed the rest.</source>
        <translation>Plis %1 à 10 : %2 a revendiqué le reste.</translation>
    </message>
    <message>
        <source>Orvane : Review</source>
        <translation>Orvane : Revue de la donne</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Donne</translation>
    </message>
    <message>
        <source>&lt; Previous trick</source>
        <translation>&lt; Pli précédent</translation>
    </message>
    <message>
        <source>Previous trick</source>
        <translation>Pli précédent</translation>
    </message>
    <message>
        <source>Next trick &gt;</source>
        <translation>Pli suivant &gt;</translation>
    </message>
    <message>
        <source>Next trick</source>
        <translation>Pli suivant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Open records...</source>
        <translation>&amp;Ouvrir des donnes...</translation>
    </message>
    <message>
        <source>Orvane : Open hand records</source>
        <translation>Orvane : Ouvrir des donnes enregistrées</translation>
    </message>
    <message>
        <source>Hand records (*.txt);;All files (*)</source>
        <translation>Donnes enregistrées (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 cannot be read as hand records: %2.</source>
        <translation>%1 ne peut pas être lu comme un fichier de donnes : %2.</translation>
    </message>
    <message>
        <source>Hand %1</source>
        <translation>Donne %1</translation>
    </message>
    <message>
        <source>Match %1, hand %2</source>
        <translation>Partie %1, donne %2</translation>
    </message>
    <message>
        <source>the file holds no hand</source>
        <translation>le fichier ne contient aucune donne</translation>
    </message>
    <message>
        <source>No hand has been played to its end yet.</source>
        <translation>Aucune donne n&apos;a encore été jouée jusqu&apos;au bout.</translation>
    </message>
    <message>
        <source>Hand %1: %2 by %3. %4 took %5 tricks, %6 %7; %8 scored %9.</source>
        <translation>Donne %1 : %2 par %3. %4 a fait %5 plis, %6 %7 ; %8 a marqué %9.</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>passe</translation>
    </message>
    <message>
        <source>Bids: %1.</source>
        <translation>Enchères : %1.</translation>
    </message>
    <message>
        <source>Cards of %1</source>
        <translation>Cartes de %1</translation>
    </message>
    <message>
        <source>The trick</source>
        <translation>Le pli</translation>
    </message>
    <message>
        <source>The kitty</source>
        <translation>Le talon</translation>
    </message>
    <message>
        <source>The discards</source>
        <translation>L&apos;écart</translation>
    </message>
    <message>
        <source>Kitty, taken by %1:</source>
        <translation>Talon, pris par %1 :</translation>
    </message>
    <message>
        <source>Kitty, left by %1:</source>
        <translation>Talon, laissé par %1 :</translation>
    </message>
    <message>
        <source>Kitty: not seen.</source>
        <translation>Talon : non vu.</translation>
    </message>
    <message>
        <source>Put away by %1:</source>
        <translation>Écartées par %1 :</translation>
    </message>
    <message>
        <source>Put away by %1: not seen.</source>
        <translation>Écartées par %1 : non vues.</translation>
    </message>
    <message>
        <source>Nothing was put away.</source>
        <translation>Rien n&apos;a été écarté.</translation>
    </message>
    <message>
        <source>What your ten cards and the kitty could have made is not known from what you saw.</source>
        <translation>Ce que vos dix cartes et le talon auraient pu faire ne se déduit pas de ce que vous avez vu.</translation>
    </message>
    <message>
        <source>Right arrow: the next trick.</source>
        <translation>Flèche droite : le pli suivant.</translation>
    </message>
    <message>
        <source> Right arrow: the next trick.</source>
        <translation> Flèche droite : le pli suivant.</translation>
    </message>
    <message>
        <source>Before the first trick: You lead.</source>
        <translation>Avant le premier pli : vous entamez.</translation>
    </message>
    <message>
        <source>Before the first trick: %1 leads.</source>
        <translation>Avant le premier pli : %1 entame.</translation>
    </message>
    <message>
        <source>Trick %1 of 10: %2 led, %3 took it.</source>
        <translation>Pli %1 sur 10 : %2 a entamé, %3 l&apos;a remporté.</translation>
    </message>
    <message>
        <source>Your ten cards and the kitty, with every card known, could have made (tricks as the holder): %1.</source>
        <translation>Vos dix cartes et le talon, toutes les cartes connues, auraient pu faire (plis en tant que preneur) : %1.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>the %1</source>
        <comment>a card that is no number card, inside a sentence</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of cards</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 cost 1 trick</source>
        <translation>%1 : 1 pli perdu</translation>
    </message>
    <message>
        <source>%1 cost %2 tricks</source>
        <translation>%1 : %2 plis perdus</translation>
    </message>
    <message numerus="yes">
        <source>%1 kept %n</source>
        <extracomment>%n: the tricks of the whole hand the card&apos;s side can still take with it.</extracomment>
        <translation>
            <numerusform>%1 : %n pli préservé</numerusform>
            <numerusform>%1 : %n plis préservés</numerusform>
        </translation>
    </message>
    <message>
        <source>Trick %1: %2; %3.</source>
        <translation>Pli %1 : %2 ; %3.</translation>
    </message>
    <message>
        <source>The claim of the last trick holds against any defence.</source>
        <translation>La revendication du dernier pli tient contre toute défense.</translation>
    </message>
    <message>
        <source>The claim of the %1 tricks left holds against any defence.</source>
        <translation>La revendication des %1 plis restants tient contre toute défense.</translation>
    </message>
    <message>
        <source>The claim of the last trick does not hold: with best play by both the claimant takes %1 of them.</source>
        <translation>La revendication du dernier pli ne tient pas : avec le meilleur jeu des deux côtés, celui qui revendique en fait %1.</translation>
    </message>
    <message>
        <source>The claim of the %1 tricks left does not hold: with best play by both the claimant takes %2 of them.</source>
        <translation>La revendication des %1 plis restants ne tient pas : avec le meilleur jeu des deux côtés, celui qui revendique en fait %2.</translation>
    </message>
    <message>
        <source>The discard kept 1 trick, as many as the best discard with every card known.</source>
        <translation>L&apos;écart a gardé 1 pli, autant que le meilleur écart à cartes ouvertes.</translation>
    </message>
    <message>
        <source>The discard kept %1 tricks, as many as the best discard with every card known.</source>
        <translation>L&apos;écart a gardé %1 plis, autant que le meilleur écart à cartes ouvertes.</translation>
    </message>
    <message>
        <source>The discard cost 1 trick: keeping %1 instead of %2, the ten would have made %3; the ten kept made %4.</source>
        <translation>L&apos;écart a coûté 1 pli : en gardant %1 au lieu de %2, les dix cartes auraient fait %3 plis ; les dix gardées en ont fait %4.</translation>
    </message>
    <message>
        <source>The discard cost %1 tricks: keeping %2 instead of %3, the ten would have made %4; the ten kept made %5.</source>
        <translation>L&apos;écart a coûté %1 plis : en gardant %2 au lieu de %3, les dix cartes auraient fait %4 plis ; les dix gardées en ont fait %5.</translation>
    </message>
    <message>
        <source>The hand</source>
        <translation>La donne</translation>
    </message>
    <message>
        <source>The bids</source>
        <translation>Les enchères</translation>
    </message>
    <message>
        <source>The opponent&apos;s cards</source>
        <translation>Les cartes de l&apos;adversaire</translation>
    </message>
    <message>
        <source>What the trick&apos;s cards cost</source>
        <translation>Ce qu&apos;ont coûté les cartes du pli</translation>
    </message>
    <message>
        <source>Your cards</source>
        <translation>Vos cartes</translation>
    </message>
    <message>
        <source>What your cards and the kitty could have made</source>
        <translation>Ce que vos cartes et le talon auraient pu faire</translation>
    </message>
</context>
<context>
    <name>orvane::ScoreSheetWindow</name>
    <message>
        <source>Orvane : Score sheet</source>
        <translation>Orvane : Feuille de marque</translation>
    </message>
    <message>
        <source>No hand has been scored in this match yet.</source>
        <translation>Aucune donne n&apos;a encore été marquée dans cette partie.</translation>
    </message>
    <message>
        <source>Score sheet</source>
        <translation>Feuille de marque</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Revoir</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Adversaire</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Donne</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>Contrat</translation>
    </message>
    <message>
        <source>Bid (%1)</source>
        <translation>Enchère (%1)</translation>
    </message>
    <message>
        <source>Tricks (%1)</source>
        <translation>Plis (%1)</translation>
    </message>
    <message>
        <source>Scored</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>Total (%1)</source>
        <translation>Total (%1)</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>passe</translation>
    </message>
</context>
<context>
    <name>orvane::StatisticsDialog</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Matches played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Matches won</source>
        <translation>Parties gagnées</translation>
    </message>
    <message>
        <source>Hands played</source>
        <translation>Donnes jouées</translation>
    </message>
    <message>
        <source>Contracts held by you</source>
        <translation>Contrats pris par vous</translation>
    </message>
    <message>
        <source>Contracts made by you</source>
        <translation>Contrats réussis par vous</translation>
    </message>
    <message>
        <source>Contracts held by the opponent</source>
        <translation>Contrats pris par l&apos;adversaire</translation>
    </message>
    <message>
        <source>Contracts made by the opponent</source>
        <translation>Contrats réussis par l&apos;adversaire</translation>
    </message>
    <message>
        <source>Your points per hand</source>
        <translation>Vos points par donne</translation>
    </message>
    <message>
        <source>The opponent&apos;s points per hand</source>
        <translation>Points de l&apos;adversaire par donne</translation>
    </message>
    <message>
        <source>Best match (widest win)</source>
        <translation>Meilleure partie (plus large victoire)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>With undo</source>
        <translation>Avec annulation</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Remettre à zéro</translation>
    </message>
    <message>
        <source>Reset the statistics ?</source>
        <translation>Remettre les statistiques à zéro ?</translation>
    </message>
</context>
<context>
    <name>orvane::TableView</name>
    <message>
        <source>Your cards</source>
        <translation>Vos cartes</translation>
    </message>
    <message>
        <source>Opponent&apos;s cards</source>
        <translation>Cartes de l&apos;adversaire</translation>
    </message>
    <message>
        <source>Cards of the trick</source>
        <translation>Cartes du pli</translation>
    </message>
    <message>
        <source>Computer&apos;s working values</source>
        <translation>Valeurs de travail de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Cards marked for discard</source>
        <translation>Cartes marquées pour l&apos;écart</translation>
    </message>
    <message>
        <source>Cards you may play</source>
        <translation>Cartes jouables</translation>
    </message>
    <message>
        <source>Opponent&apos;s name and contract</source>
        <translation>Nom et contrat de l&apos;adversaire</translation>
    </message>
    <message>
        <source>Opponent&apos;s turn</source>
        <translation>Au tour de l&apos;adversaire</translation>
    </message>
    <message>
        <source>Opponent&apos;s tricks</source>
        <translation>Plis de l&apos;adversaire</translation>
    </message>
    <message>
        <source>Opponent&apos;s score</source>
        <translation>Score de l&apos;adversaire</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>Votre score</translation>
    </message>
    <message>
        <source>Your tricks</source>
        <translation>Vos plis</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>À vous de jouer</translation>
    </message>
    <message>
        <source>Your name and contract</source>
        <translation>Votre nom et votre contrat</translation>
    </message>
    <message>
        <source>Opponent&apos;s word in the bidding</source>
        <translation>Enchère de l&apos;adversaire</translation>
    </message>
    <message>
        <source>Caption of the opponent&apos;s tricks</source>
        <translation>Légende des plis de l&apos;adversaire</translation>
    </message>
    <message>
        <source>Caption of the opponent&apos;s score</source>
        <translation>Légende du score de l&apos;adversaire</translation>
    </message>
    <message>
        <source>Caption of your score</source>
        <translation>Légende de votre score</translation>
    </message>
    <message>
        <source>Caption of your tricks</source>
        <translation>Légende de vos plis</translation>
    </message>
    <message>
        <source>Tricks you need to make or defeat the contract</source>
        <translation>Plis qu&apos;il vous faut pour réussir ou faire chuter le contrat</translation>
    </message>
    <message>
        <source>Your word in the bidding</source>
        <translation>Votre enchère</translation>
    </message>
    <message>
        <source>Result of the last hand</source>
        <translation>Résultat de la dernière donne</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Plis</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Ligne d&apos;état</translation>
    </message>
    <message>
        <source>Double-click opens the debug view</source>
        <translation>Un double-clic ouvre la vue de débogage</translation>
    </message>
    <message>
        <source>Debug view</source>
        <translation>Vue de débogage</translation>
    </message>
    <message>
        <source>Mise</source>
        <translation>Mise</translation>
    </message>
    <message>
        <source>Kitty</source>
        <translation>Talon</translation>
    </message>
</context>
<context>
    <name>orvane::TableWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>Play against the &amp;computer</source>
        <translation>Jouer contre l&apos;&amp;ordinateur</translation>
    </message>
    <message>
        <source>Play in &amp;network over Internet</source>
        <translation>Jouer en &amp;réseau par Internet</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Claim the rest</source>
        <translation>&amp;Revendiquer les plis restants</translation>
    </message>
    <message>
        <source>&amp;Verify if the player follow the rules</source>
        <translation>&amp;Vérifier que le joueur suit les règles</translation>
    </message>
    <message>
        <source>Cards &amp;decks</source>
        <translation>&amp;Jeux de cartes</translation>
    </message>
    <message>
        <source>&amp;Score sheet</source>
        <translation>&amp;Feuille de marque</translation>
    </message>
    <message>
        <source>&amp;Last trick</source>
        <translation>&amp;Dernier pli</translation>
    </message>
    <message>
        <source>&amp;Review last hand</source>
        <translation>Re&amp;voir la dernière donne</translation>
    </message>
    <message>
        <source>Save &amp;hand records...</source>
        <translation>Enregistrer les &amp;donnes...</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistiques</translation>
    </message>
    <message>
        <source>Leave the &amp;match</source>
        <translation>Quitter la &amp;partie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Q&amp;uitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Conseil</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Réduire</translation>
    </message>
    <message>
        <source>&amp;Opponent</source>
        <translation>&amp;Adversaire</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classique</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Expert</translation>
    </message>
    <message>
        <source>L&amp;anguage</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>The language changes at the next start of Orvane.</source>
        <translation>La langue changera au prochain démarrage d&apos;Orvane.</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Système</translation>
    </message>
    <message>
        <source>Orvane : Save hand records</source>
        <translation>Orvane : Enregistrer les donnes</translation>
    </message>
    <message>
        <source>Hand records (*.txt)</source>
        <translation>Donnes enregistrées (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The hand records could not be saved in %1: %2.</source>
        <translation>Les donnes n&apos;ont pas pu être enregistrées dans %1 : %2.</translation>
    </message>
</context>
</TS>
